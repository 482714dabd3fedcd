/*
 * Opens, tracks and closes the result windows and sends the level analytics they ask for. Each
 * Show method fills a record that is kept between shows and hands it to ShowCustomWin, which
 * refreshes a window already open or asks the popups service for a new one. New windows arrive
 * later in OnWindowCreated, which applies the themes and adds them to _winInstances; the Hide
 * methods work from that list. Load must run first, since it binds the service that the windows
 * look up and fetches the services used here.
 */
#include "game/levels/windows/HyperWindowService.h"

#include <algorithm>
#include <cmath>

#include "analytics/outlets/GameAnalyticsHelper.h"
#include "analytics/service/AnalyticsEvents.h"
#include "analytics/service/InvariantNumbers.h"
#include "economy/skins/SkinsManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/windows/HyperBaseWindow.h"
#include "ui/popups/Popup.h"

namespace Tavrick {

namespace {

using Analytics::AnalyticsEvents;
using Helpers::GameAnalyticsHelper;

// Shows the first value unchanged, for texts that have no format in the configuration.
constexpr const char* kDefaultFormat = "{0}";
// The restart key travels as the literal text, not through the framework's event names.
constexpr const char* kLevelRestart = "tk_level_restart";

std::string LevelKey(int level) { return Analytics::KeyOf(AnalyticsEvents::tk_level_) + std::to_string(level); }

/// Seconds as invariant decimal text ("12.5").
std::string InvariantSeconds(float seconds) {
    return Analytics::InvariantNumbers::DecimalText(Engine::Json::ShortestDouble(seconds));
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 12.5 gives 12 and 13.5 gives 14. The range check is written so that NaN fails it too and
// gives 0; casting such a value, or one too large for int, would be undefined.
int WholeSeconds(float seconds) {
    const double rounded = std::nearbyint(static_cast<double>(seconds));
    if (!(rounded > -2e9 && rounded < 2e9)) return 0;
    return static_cast<int>(rounded);
}

// The condition handed to each DesignEvent call below.
bool AlwaysSend() { return true; }

}  // namespace

void HyperWindowService::Load() {
    ServiceWithConfigOf<HyperWindowConfig>::Load();
    ServiceLocator::Bind<HyperWindowService>(this);
    _bound = true;
    _skinsManager = ServiceLocator::Get<Skins::SkinsManager>();
    _analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>();
    _popups = ServiceLocator::Get<IPopupsManager>();
}

void HyperWindowService::OnDestroy() {
    // Unbinds only while the locator still holds this object, so destroying an old instance does
    // not remove one bound after it.
    if (_bound && ServiceLocator::Get<HyperWindowService>(true) == this) ServiceLocator::Unbind<HyperWindowService>();
}

void HyperWindowService::ShowCompleteWin(const std::string& level, int coins, int baseCoins,
                                         const std::string& xMultipler, int rewardedCoinsNum,
                                         Callback CallbackButtonNext, Callback CallbackButtonX, float playTime,
                                         float PromoProgress, Callback CallbackButtonNoThanks,
                                         Engine::Sprite* PromoIcon) {
    // The record is created once and refilled in place, so its pointer stays the same from show to
    // show. It must be complete before ShowCustomWin, because an open window reads it at once.
    if (!_completeData) _completeData = std::make_shared<HyperLevelCompleteData>();
    HyperLevelCompleteData& d = *_completeData;
    d.MainText = level;
    d.Value = coins;
    d.BaseMoney = baseCoins;
    d.XMultipler = xMultipler;
    d.numCoinsReward = rewardedCoinsNum;
    d.PlayTime = playTime;
    d.PromoProgress = PromoProgress;
    d.PromoIcon = PromoIcon;
    d.CallbackButtonNext = std::move(CallbackButtonNext);
    d.CallbackButtonX = std::move(CallbackButtonX);
    d.CallbackButtonNoThanks = std::move(CallbackButtonNoThanks);
    ShowCustomWin(POPUP::HyperWindowComplete, _completeData);
}

// No callback is set, so the window's base button only hides it.
void HyperWindowService::ShowInGame(const std::string& lvl, const std::string& coins) {
    if (!_inGameData) _inGameData = std::make_shared<HyperInGameData>();
    _inGameData->MainText = lvl;
    _inGameData->MoneyTxt = coins;
    ShowCustomWin(POPUP::HyperWindowInGame, _inGameData);
}

void HyperWindowService::ShowFailWin(const std::string& level, float playTime, Callback CallbackButtonRestart,
                                     bool IsNeedInterstitialOnClose) {
    if (!_failData) _failData = std::make_shared<HyperFailData>();
    _failData->MainText = level;
    _failData->PlayTime = playTime;
    _failData->IsNeedInterstitialOnClose = IsNeedInterstitialOnClose;
    // The restart travels as CallbackButtonNext, which is what the base window's button runs.
    _failData->CallbackButtonNext = std::move(CallbackButtonRestart);
    ShowCustomWin(POPUP::HyperWindowFail, _failData);
}

void HyperWindowService::ShowTapWin(int level, int money, Callback CallbackButtonTap) {
    // Same class as the in-game record but a separate object, so the two windows can be open
    // together without overwriting each other's texts.
    if (!_tapData) _tapData = std::make_shared<HyperInGameData>();
    _tapData->MainText = std::to_string(level);
    _tapData->MoneyTxt = std::to_string(money);
    _tapData->CallbackButtonNext = std::move(CallbackButtonTap);
    ShowCustomWin(POPUP::HyperWindowTap, _tapData);
}

void HyperWindowService::HideComplete() { HideWin(POPUP::HyperWindowComplete); }
void HyperWindowService::HideInGame() { HideWin(POPUP::HyperWindowInGame); }
void HyperWindowService::HideFai() { HideWin(POPUP::HyperWindowFail); }
void HyperWindowService::HideTap() { HideWin(POPUP::HyperWindowTap); }

// Drops dead entries before searching, so the pointer returned belongs to a live window or is
// null.
HyperBaseWindow* HyperWindowService::FindWindow(POPUP id) {
    // A window closed some other way (the back key) leaves a model that reads null.
    std::erase_if(_winInstances, [](const HyperWindowModel& m) { return !m.WinPrefab; });
    for (const HyperWindowModel& model : _winInstances)
        if (model.WinId == id) return model.WinPrefab.Get();
    return nullptr;
}

void HyperWindowService::ShowCustomWin(POPUP id, std::shared_ptr<HyperWinowData> data) {
    // An open window is shown again in place: no second popup is made and the themes are not
    // applied again.
    if (HyperBaseWindow* window = FindWindow(id)) {
        window->Show(PopupData{std::move(data)});
        return;
    }
    IPopupsManager* popups = _popups.Get();
    // Tried again here because the popups service may have been bound after Load ran.
    if (!popups) popups = (_popups = ServiceLocator::Get<IPopupsManager>()).Get();
    if (!popups) {
        Engine::Debug::LogError("HyperWindowService: no popups service to show " + EnumToString(id), this);
        return;
    }
    // The popup is created asynchronously and this service may be destroyed by then, so the
    // callback holds a Ref and does nothing once it reads null.
    Engine::Ref<HyperWindowService> self(this);
    (void)popups->ShowPopupAsync(
        id, PopupShow::STACK,
        [self, id](Popup* popup) {
            if (HyperWindowService* service = self.Get()) service->OnWindowCreated(id, popup);
        },
        PopupData{std::move(data)});
}

void HyperWindowService::OnWindowCreated(POPUP id, Popup* popup) {
    ApplyThemes();
    // Two requests for one id can both be under way before the first window exists; the first to
    // arrive stays the tracked one. New entries go at the end, so the list keeps the order of
    // opening that HideAllWins needs.
    if (FindWindow(id)) return;
    // A null popup and content of another class both end up as a null window and are logged below.
    auto* window = popup ? dynamic_cast<HyperBaseWindow*>(popup->_content.Get()) : nullptr;
    if (!window) {
        Engine::Debug::LogError("HyperWindowService: the popup " + EnumToString(id) + " holds no result window", this);
        return;
    }
    _winInstances.push_back({id, window});
}

// An empty theme name leaves its group as it is.
void HyperWindowService::ApplyThemes() {
    Skins::SkinsManager* skins = _skinsManager.Get();
    const HyperWindowConfig* config = Config();
    if (!skins || !config) return;
    if (!config->CurrentSkin.empty()) skins->SetActiveSkin(config->CurrentSkin, 0);
    if (!config->CurrentCoinView.empty()) skins->SetActiveSkin(config->CurrentCoinView, 1);
}

// The entry is removed before the popup closes, so a show made during closing does not find the
// old window. The close request goes out even when no entry matches the id.
void HyperWindowService::HideWin(POPUP id) {
    auto it = std::find_if(_winInstances.begin(), _winInstances.end(),
                           [id](const HyperWindowModel& m) { return m.WinId == id; });
    if (it != _winInstances.end()) _winInstances.erase(it);
    if (IPopupsManager* popups = _popups.Get()) popups->ClosePopup(id);
}

// With the in-game window opened first and the fail window second, fail closes first. The list is
// cleared only after the loop, which is still walking it.
void HyperWindowService::HideAllWins() {
    IPopupsManager* popups = _popups.Get();
    // From the top: the popups service closes only the popup on top.
    for (auto it = _winInstances.rbegin(); it != _winInstances.rend(); ++it)
        if (popups) popups->ClosePopup(it->WinId);
    _winInstances.clear();
}

// Takes the first entry whose key equals the object's name, so a later duplicate has no effect. A
// null object, a missing configuration and an unknown name all give "{0}".
std::string HyperWindowService::GetFormatByGO(const Engine::GameObject* object) const {
    const HyperWindowConfig* config = Config();
    if (!object || !config) return kDefaultFormat;
    for (const StringFormats& format : config->FormatsData)
        if (format.Key == object->name) return format.Value;
    return kDefaultFormat;
}

// Turns a version such as "1.4.2" into "1_4_2" on first use and keeps it for later events.
const std::string& HyperWindowService::VersionKey() {
    if (!_versionKnown) {
        _versionKey = Engine::Application::version();
        std::replace(_versionKey.begin(), _versionKey.end(), '.', '_');
        _versionKnown = true;
    }
    return _versionKey;
}

// Reports through three channels: a custom event if the analytics manager exists, a progression
// event and a design event. The progression event takes the version with its dots, the design
// event takes the form from VersionKey.
void HyperWindowService::SendLevelStartedAnalytics(int level) {
    const std::string started = Analytics::KeyOf(AnalyticsEvents::tk_level_started);
    if (Analytics::IAnalyticsManager* analytics = _analytics.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["level"] = std::to_string(level);
        analytics->CustomEvent(started, level, parameters);
    }
    GameAnalyticsHelper::ProgressionEventStart(LevelKey(level), Engine::Application::version(), "", 0);
    GameAnalyticsHelper::DesignEvent(AlwaysSend, {VersionKey(), started, LevelKey(level)});
}

// The time goes out in two forms: 12.5 seconds is the text "12.5" in the custom event and the
// whole number 12 in the progression event.
void HyperWindowService::SendLevelCompleteAnalytics(int level, float time) {
    const std::string completed = Analytics::KeyOf(AnalyticsEvents::tk_level_completed);
    if (Analytics::IAnalyticsManager* analytics = _analytics.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["level"] = std::to_string(level);
        parameters["playTime"] = InvariantSeconds(time);
        analytics->CustomEvent(completed, level, parameters);
    }
    GameAnalyticsHelper::ProgressionEventComplete(LevelKey(level), Engine::Application::version(), "",
                                                  WholeSeconds(time));
    GameAnalyticsHelper::DesignEvent(AlwaysSend, {VersionKey(), completed, LevelKey(level)});
}

// Follows the same steps as the completed event, with the failed key and the failed progression
// call.
void HyperWindowService::SendLevelFailedAnalytics(int level, float time) {
    const std::string failed = Analytics::KeyOf(AnalyticsEvents::tk_level_failed);
    if (Analytics::IAnalyticsManager* analytics = _analytics.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["level"] = std::to_string(level);
        parameters["playTime"] = InvariantSeconds(time);
        analytics->CustomEvent(failed, level, parameters);
    }
    GameAnalyticsHelper::ProgressionEventFailed(LevelKey(level), Engine::Application::version(), "",
                                                WholeSeconds(time));
    GameAnalyticsHelper::DesignEvent(AlwaysSend, {VersionKey(), failed, LevelKey(level)});
}

// Sends no progression event; a restart appears only as a custom and a design event.
void HyperWindowService::SendLevelRestartAnalytics(int level) {
    if (Analytics::IAnalyticsManager* analytics = _analytics.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["level"] = std::to_string(level);
        analytics->CustomEvent(kLevelRestart, level, parameters);
    }
    GameAnalyticsHelper::DesignEvent(AlwaysSend, {VersionKey(), kLevelRestart, LevelKey(level)});
}

}  // namespace Tavrick
