/*
 * Small independent components that each turn one game occurrence into an analytics event, mostly
 * through the shared Send helper. Start either sends at once or subscribes a handler, and the
 * trackers that need the wallet or the ads manager first poll for it in a coroutine. The session,
 * currency and advertisement trackers keep their progress in PlayerPrefs, so it carries over to
 * later runs.
 */
#include "analytics/trackers/MilestoneTrackers.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/config/EnumNames.h"
#include "framework/config/StoreConstants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Analytics {

namespace {

void Send(const std::string& key, int amount, const AnalyticsParameters& parameters = nullptr) {
    // With no analytics manager registered, the event is dropped without an error.
    if (auto* analytics = ServiceLocator::Get<IAnalyticsManager>()) analytics->CustomEvent(key, amount, parameters);
}

}  // namespace

void SessionNumberTracker::Start() {
    // The stored number is the last point reported, not a count of all starts. With 2 stored,
    // points 1 and 2 are skipped, 3 is sent and stored, and after 5 nothing more is sent.
    const int count = Engine::PlayerPrefs::GetInt(PREFS_KEY_SESSIONS_COUNT, 0);
    for (int point : _trackSessionsPoints) {
        if (point <= count) continue;
        Send("tk_session_start_" + std::to_string(point), point);
        Engine::PlayerPrefs::SetInt(PREFS_KEY_SESSIONS_COUNT, point);
        return;
    }
}

void CurrencyCountTracker::Start() { StartCoroutine(TryInit(), "TryInit"); }

Engine::Task<void> CurrencyCountTracker::TryInit() {
    Currency::ICurrencyManager* wallet = nullptr;
    while (!(wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true))) co_await Engine::WaitForSeconds(0.1);
    _balance = wallet->BalanceChanged().Subscribe(
        [this](std::optional<CURRENCY> currency, int value) { OnBalanceChanged(currency, value); });
}

void CurrencyCountTracker::OnBalanceChanged(std::optional<CURRENCY> currency, int value) {
    if (!currency || *currency != trackCurrency) return;
    const int stored = Engine::PlayerPrefs::GetInt(PREFS_KEY_CURRENCY_COUNT, 0);
    for (int point : trackCurrencyPoints) {
        // With 30 stored and a balance of 60, this skips 30 and sends 40; point 50 waits for the
        // next change, because the loop returns after one event. Points must be ascending, since a
        // stored point rules out all lower ones.
        if (value < point || point <= stored) continue;
        Send(eventPrefix + std::to_string(point), 0);
        Engine::PlayerPrefs::SetInt(PREFS_KEY_CURRENCY_COUNT, point);
        return;
    }
}

void SceneTracker::Start() {
    _sceneChanged = Engine::SceneManager::activeSceneChanged().Subscribe(
        [this](Engine::Scene oldScene, Engine::Scene newScene) { OnSceneChanged(oldScene, newScene); });
}

void SceneTracker::OnSceneChanged(Engine::Scene, Engine::Scene newScene) {
    Send("tk_scene_changed", 0, {{"pr_content_id", newScene.name()}});
}

void ButtonClickTracker::Start() {
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] { OnButtonClick(); });
}

void ButtonClickTracker::OnButtonClick() { Send("tk_btn_click", 0, {{"pr_content_id", _buttonNameKey}}); }

void PlatformTracker::Start() { Send("tk_store_" + EnumToString(StoreConstants::GetCurrentStore()), 0); }

void AdsOptimisationTracker::Start() {
    // The saved count is restored before Init subscribes, so the first reward adds to it instead
    // of starting again from zero.
    if (Engine::PlayerPrefs::HasKey(KEY)) _adsBeforeTrackedCounter = Engine::PlayerPrefs::GetInt(KEY);
    StartCoroutine(Init(), "Init");
}

Engine::Task<void> AdsOptimisationTracker::Init() {
    Ads::IAdsManager* ads = nullptr;
    while (!(ads = ServiceLocator::Get<Ads::IAdsManager>(true))) co_await Engine::WaitForSeconds(3.0);
    _reward = ads->RewardCompleted().Subscribe(
        [this](PLACE place, std::string customReward) { OnRewardCompleted(place, customReward); });
}

void AdsOptimisationTracker::OnRewardCompleted(PLACE, const std::string&) {
    ++_adsBeforeTrackedCounter;
    Engine::PlayerPrefs::SetInt(KEY, _adsBeforeTrackedCounter);
    // The count keeps rising past the target and is saved every time, so testing for equality
    // matches only on the step from 3 to 4 with the default target; a later run continues from 5.
    if (_adsBeforeTrackedCounter == _adsBeforeTracked)
        if (auto* analytics = ServiceLocator::Get<IAnalyticsManager>()) analytics->AchievementUnlocked("ads");
}

}  // namespace Tavrick::Analytics
