/*
 * Runs ad requests for the whole program: one slot for rewarded ads, one for interstitials, and a
 * banner shown after start-up. Initialize comes first, as it loads the configuration, finds the
 * service and sets up MonoHelper, which runs the coroutines. A show call claims its slot and
 * starts a routine that subscribes to the service, asks for the ad and waits. Events and the
 * service's actions both end in EndReward or EndInterstitial, where the first one wins; the
 * routine answers the caller and frees the slot a frame later. Both slots share one time-scale
 * hold.
 */
#include "framework/ads/AdsWrapperManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsWrapperManagerConfig.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Wrappers {

namespace {

std::string PlaceName(PLACE place) {
    return EnumToString(place);
}

// The ads service as the failure lines print it: its object's name, empty when none.
std::string ServiceText(Ads::IAdsManager* ads) {
    // A cross-cast, which gives null both for a null pointer and for a service that is not an
    // engine object, so the failure paths can pass whatever they have.
    if (auto* object = dynamic_cast<Engine::Object*>(ads)) return object->name;
    return {};
}

}  // namespace

AdsWrapperManager& AdsWrapperManager::Instance() {
    if (!_instance) _instance = std::make_unique<AdsWrapperManager>();
    return *_instance;
}

// Destroys the manager, so references taken from Instance before this dangle; the next Instance
// call builds a fresh one that needs Initialize again.
void AdsWrapperManager::ResetForTests() {
    _instance.reset();
}

// The configuration exists from construction on, so methods can read _config without a null check
// even before Initialize.
AdsWrapperManager::AdsWrapperManager() : _config(std::make_unique<AdsWrapperManagerConfig>()) {}

AdsWrapperManager::~AdsWrapperManager() {
    // A request still on screen gives the time scale back with the manager.
    ReleaseTimeScale(_reward);
    ReleaseTimeScale(_interstitial);
}

void AdsWrapperManager::Initialize(PLACE bannerPlace, bool changeTimeScaleOnShow) {
    // The first call decides; later calls are ignored even with other arguments.
    if (_initialized) return;
    _initialized = true;

    // A copy of the asset: the resource cache may drop its instance later.
    if (auto* asset =
            Engine::Resources::Load<AdsWrapperManagerConfig>("ServiceConfigs/AdsWrapperManagerConfig")) {
        if (!_config->FromJsonOverwrite(asset->ToJson()))
            Engine::Debug::LogError("AdsWrapperManager: the configuration could not be copied");
    } else {
        _config->changeTimeScale = changeTimeScaleOnShow;
        _config->bannerPlace = bannerPlace;
        _config->enabled = true;
    }
    // The show calls answer Disabled from here on, and BannerRoutine still runs but shows nothing.
    if (!_config->enabled) {
        _disabled = true;
        _rewardAdState = AdsShowState::Disabled;
        _interstitialState = AdsShowState::Disabled;
    }
    _adsManager = ServiceLocator::Get<Ads::IAdsManager>();
    MonoHelper::Initialize();
    MonoHelper::StartCoroutine(BannerRoutine(bannerPlace), "BannerRoutine");
    Engine::Debug::Log("AdsWrapperManager initialized, json:" + _config->ToJson());
}

Engine::Task<void> AdsWrapperManager::BannerRoutine(PLACE bannerPlace) {
    co_await Engine::NextFrame();
    // Looked up again a frame after Initialize, so a service bound in between is picked up too.
    _adsManager = ServiceLocator::Get<Ads::IAdsManager>();
    if (auto* ads = _adsManager.Get(); ads && !_disabled) {
        _bannerShowed = ads->BannerShowed().Subscribe([this] { OnBanerShowedHandler(); });
        ads->ShowBanner(bannerPlace);
    }
    co_await Engine::NextFrame();
}

void AdsWrapperManager::OnBanerShowedHandler() {
    _bannerShowed.Reset();
    Engine::Debug::Log("AdsWrapperManager: Banner show successful");
}

bool AdsWrapperManager::IsAnyAdsReady(PLACE place) {
    return IsRewardAdsReadyToShow(place) || IsInterstitialAdsReadyToShow(place, false);
}

bool AdsWrapperManager::IsRewardAdsReadyToShow(PLACE place) {
    auto* ads = _adsManager.Get();
    return ads && ads->IsAnyRewardedReady(place);
}

bool AdsWrapperManager::IsInterstitialAdsReadyToShow(PLACE place, bool increaseCounter) {
    auto* ads = _adsManager.Get();
    return ads && ads->IsAnyInterstitialReady(place, increaseCounter);
}

void AdsWrapperManager::ShowAds(PLACE place, Callback callback) {
    // Switched off for the run: no readiness query, so no skip count is spent either.
    if (_disabled) {
        Answer(callback, {AdsShowState::Disabled, false, place});
        return;
    }
    // Rewarded ads take precedence and an interstitial is only the substitute; with neither ready
    // the caller hears Error before this call returns.
    if (IsRewardAdsReadyToShow(place))
        ShowRewardAds(place, std::move(callback));
    else if (IsInterstitialAdsReadyToShow(place, false))
        ShowInterstitialAds(place, std::move(callback));
    else
        Answer(callback, {AdsShowState::Error, false, place});
}

void AdsWrapperManager::ShowRewardAds(PLACE place, Callback callback) {
    if (_disabled) {
        Answer(callback, {AdsShowState::Disabled, false, place});
        return;
    }
    auto* ads = _adsManager.Get();
    // An id of 0 marks a free slot. Ids are raised before use and shared by both kinds: if the
    // counter stands at 6, a reward gets 7 and the next interstitial 8.
    if (ads && _reward.id == 0 && MonoHelper::IsInitialized()) {
        _rewardAdState = AdsShowState::Started;
        _reward.id = ++_nextRequestId;
        _reward.place = place;
        _reward.ended = false;
        MonoHelper::StartCoroutine(RewardedRoutine(place, std::move(callback), _reward.id),
                                   "RewardedRoutine");
        return;
    }
    Engine::Debug::Log("AdsWrapperManager: ShowReward Show failed, place: " + PlaceName(place) +
                       " adsManager: " + ServiceText(ads));
    // A request while one runs leaves the running one alone and hears that one is under way.
    Answer(callback, {_reward.id != 0 ? AdsShowState::Started : _rewardAdState, false, place});
}

void AdsWrapperManager::ShowInterstitialAds(PLACE place, Callback callback) {
    if (_disabled) {
        Answer(callback, {AdsShowState::Disabled, false, place});
        return;
    }
    // A rewarded request blocks interstitials until its slot is free, which includes the frame
    // after its answer: an interstitial asked for from the reward callback is turned down with
    // Started.
    if (_reward.id != 0) {
        Engine::Debug::Log("AdsWrapperManager: Cannot run interstitial, RewardAd state: " +
                           EnumToString(_rewardAdState));
        Answer(callback, {AdsShowState::Started, false, place});
        return;
    }
    auto* ads = _adsManager.Get();
    if (ads && _interstitial.id == 0 && MonoHelper::IsInitialized()) {
        _interstitial.id = ++_nextRequestId;
        _interstitial.place = place;
        _interstitial.ended = false;
        MonoHelper::StartCoroutine(InterstitialRoutine(place, std::move(callback), _interstitial.id),
                                   "InterstitialRoutine");
        return;
    }
    Engine::Debug::Log("AdsWrapperManager: ShowInterstitial Show failed, place: " + PlaceName(place) +
                       " adsManager: " + ServiceText(ads));
    Answer(callback, {_interstitial.id != 0 ? AdsShowState::Started : _interstitialState, false, place});
}

Engine::Task<void> AdsWrapperManager::RewardedRoutine(PLACE place, Callback callback, uint64_t id) {
    // The routine watches the service it asked, even if _adsManager is pointed at another one
    // meanwhile.
    Engine::Ref<Ads::IAdsManager> service = _adsManager;
    auto* ads = service.Get();
    // Events may fire inside the request below, so the handlers have to be in place first.
    _reward.subscriptions += ads->RewardCompleted().Subscribe(
        [this](PLACE p, const std::string& reward) { OnRewardCompleted(p, reward); });
    _reward.subscriptions += ads->RewardCanceled().Subscribe([this](PLACE p) { OnRewardCanceled(p); });
    _reward.subscriptions += ads->RewardStarted().Subscribe([this](PLACE p) { OnRewardStarted(p); });
    _reward.subscriptions += ads->RewardReady().Subscribe([this] { OnRewardReady(); });
    _reward.subscriptions += ads->RewardErrorShowed().Subscribe([this](PLACE p) { OnRewardError(p); });

    // The service's own answers end the request when no event comes (a refusal, nothing
    // loaded); whichever of action and event comes first ends it, the rest is ignored. The
    // caller grants the reward from the answer, so the service grants nothing.
    ads->ShowRewardedPaidByCaller(
        place,
        [this, alive = std::weak_ptr<bool>(_alive), id] {
            if (!alive.expired() && _reward.id == id) EndReward(AdsShowState::Complete);
        },
        [this, alive = std::weak_ptr<bool>(_alive), id] {
            if (!alive.expired() && _reward.id == id) EndReward(AdsShowState::Error);
        });
    // The service may have ended the request inside the call. EndReward has then already run, and
    // a hold taken now would outlast the request.
    if (!_reward.ended) HoldTimeScale(_reward);
    if (InEditorMode()) EndReward(AdsShowState::Complete);

    // The body runs before the test, so the answer comes at least one frame after the request,
    // even when the ad ended at once.
    do {
        co_await Engine::NextFrame();
        // A service that went away will not answer any more.
        if (!_reward.ended && !service) EndReward(AdsShowState::Error);
    } while (!_reward.ended);

    // Dropped before the answer so that events raised by the caller's next steps cannot reach this
    // request.
    _reward.subscriptions.Clear();
    bool result = _rewardAdState == AdsShowState::Complete || _rewardAdState == AdsShowState::Closed;
    Engine::Debug::Log("AdsWrapperManager: show reward ads place-" + PlaceName(place) + " success:" +
                       (result ? "True" : "False") + "  state: " + EnumToString(_rewardAdState));
    Answer(callback, {_rewardAdState, result, place});

    // The slot stays taken for one more frame, so a reward request made from the callback is
    // answered Started. Once the id is 0, a late action carrying, say, 7 no longer matches.
    co_await Engine::NextFrame();
    _rewardAdState = AdsShowState::Empty;
    _reward.id = 0;
}

Engine::Task<void> AdsWrapperManager::InterstitialRoutine(PLACE place, Callback callback, uint64_t id) {
    Engine::Ref<Ads::IAdsManager> service = _adsManager;
    auto* ads = service.Get();
    _interstitial.subscriptions +=
        ads->InterstitialClosed().Subscribe([this] { OnInterstitialClosedHandler(); });
    _interstitial.subscriptions +=
        ads->InterstitialReady().Subscribe([this] { OnInterstitialReadyHandler(); });
    _interstitial.subscriptions +=
        ads->InterstitialShowed().Subscribe([this] { OnInterstitialShowedHandler(); });

    // onClosed without the closed event: the service refused the request or the player
    // declined it, so nothing was shown.
    ads->ShowInterstitial(place, nullptr, [this, alive = std::weak_ptr<bool>(_alive), id] {
        // If the closed event came first, the state is already Closed and this Error has no
        // effect.
        if (!alive.expired() && _interstitial.id == id) EndInterstitial(AdsShowState::Error);
    });
    if (!_interstitial.ended) HoldTimeScale(_interstitial);
    if (InEditorMode()) EndInterstitial(AdsShowState::Closed);

    do {
        co_await Engine::NextFrame();
        if (!_interstitial.ended && !service) EndInterstitial(AdsShowState::Error);
    } while (!_interstitial.ended);

    _interstitial.subscriptions.Clear();
    bool result = _interstitialState == AdsShowState::Closed;
    Answer(callback, {_interstitialState, result, place});
    Engine::Debug::Log("AdsWrapperManager: show interstitial ads place-" + PlaceName(place) +
                       " success , state: " + EnumToString(_interstitialState));

    co_await Engine::NextFrame();
    _interstitialState = AdsShowState::Empty;
    _interstitial.id = 0;
}

// Only the first ending counts: after a Canceled event, a failure action's Error is dropped. The
// time scale is given back here, before the routine answers the caller.
void AdsWrapperManager::EndReward(AdsShowState state) {
    if (_reward.ended) return;
    _reward.ended = true;
    _rewardAdState = state;
    ReleaseTimeScale(_reward);
}

void AdsWrapperManager::EndInterstitial(AdsShowState state) {
    if (_interstitial.ended) return;
    _interstitial.ended = true;
    _interstitialState = state;
    ReleaseTimeScale(_interstitial);
}

void AdsWrapperManager::OnRewardStarted(PLACE place) {
    Engine::Debug::Log("AdsWrapperManager: Reward ads started " + PlaceName(place));
    // A started event that arrives after the end must not turn the final state back to Started
    // before the routine has read it.
    if (!_reward.ended && place == _reward.place) _rewardAdState = AdsShowState::Started;
}

// The end events name the request they belong to: another caller's refused request (the mock
// reports one with `RewardErrorShowed`) must not end the running one.
void AdsWrapperManager::OnRewardCompleted(PLACE place, const std::string&) {
    Engine::Debug::Log("AdsWrapperManager: Reward ads complete " + PlaceName(place));
    if (place == _reward.place) EndReward(AdsShowState::Complete);
}

void AdsWrapperManager::OnRewardCanceled(PLACE place) {
    Engine::Debug::Log("AdsWrapperManager: Reward ads canceled " + PlaceName(place));
    if (place == _reward.place) EndReward(AdsShowState::Canceled);
}

void AdsWrapperManager::OnRewardError(PLACE place) {
    Engine::Debug::Log("AdsWrapperManager: Reward ads error " + PlaceName(place));
    if (place == _reward.place) EndReward(AdsShowState::Error);
}

void AdsWrapperManager::OnRewardReady() {
    Engine::Debug::Log("AdsWrapperManager: Reward ads ready ");
}

void AdsWrapperManager::OnInterstitialReadyHandler() {
    Engine::Debug::Log("AdsWrapperManager: interstitial ads ready!");
}

void AdsWrapperManager::OnInterstitialShowedHandler() {
    Engine::Debug::Log("AdsWrapperManager: interstitial ads showed!");
    if (!_interstitial.ended) _interstitialState = AdsShowState::Started;
}

void AdsWrapperManager::OnInterstitialClosedHandler() {
    Engine::Debug::Log("AdsWrapperManager: interstitial ads closed!");
    EndInterstitial(AdsShowState::Closed);
}

// Holds are counted because a rewarded request may start while an interstitial runs. With the
// scale at 1, the first hold saves 1 and sets 0; the second raises the count to 2 and keeps the
// saved 1. One release leaves the scale at 0, the last restores 1.
void AdsWrapperManager::HoldTimeScale(Request& request) {
    if (!_config->changeTimeScale || Engine::Application::isEditor() || request.holdsTimeScale) return;
    if (_timeScaleHolds++ == 0) _timeScaleBefore = Engine::Time::timeScale;
    request.holdsTimeScale = true;
    Engine::Time::timeScale = 0.0f;
}

void AdsWrapperManager::ReleaseTimeScale(Request& request) {
    // A request gives back only a hold it took, so the destructor can call this after EndReward
    // without upsetting the count.
    if (!request.holdsTimeScale) return;
    request.holdsTimeScale = false;
    if (--_timeScaleHolds == 0) Engine::Time::timeScale = _timeScaleBefore;
}

bool AdsWrapperManager::InEditorMode() const {
    return _config->editorMode && Engine::Application::isEditor();
}

void AdsWrapperManager::Answer(const Callback& callback, AdsCallbackResult result) {
    if (!callback) return;
    // A caller's fault must not end the routine before it clears its state.
    try {
        callback(result);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e.what());
    } catch (...) {
        Engine::Debug::LogException("AdsWrapperManager: unknown exception in a callback");
    }
}

std::vector<Currency::CurrencyReward> AdsWrapperManager::GetAdsRewards(PLACE place) {
    auto* ads = _adsManager.Get();
    if (!ads) return {};
    return ads->GetAdsPlaceRewardCurrency(place);
}

int AdsWrapperManager::GetRewardForPlace(PLACE place) const {
    for (const Reward& row : _config->Rewards)
        if (row.Place == place) return row.reward;
    return -1;
}

int AdsWrapperManager::GetAdsReward(PLACE place) {
    // -1 means no row, so a configured 0 is a real amount: it is returned without asking the
    // service.
    int reward = GetRewardForPlace(place);
    if (reward != -1) return reward;
    auto* ads = _adsManager.Get();
    return ads ? ads->GetAdsPlaceRewardInt(place) : 0;
}

void AdsWrapperManager::SetInterstitialInterval(PLACE place) {
    if (auto* ads = _adsManager.Get()) ads->ProlongInterstitialIntervalDelayTime(place);
}

void AdsWrapperManager::CheckRewardAdsIsReady(PLACE place, ReadyCallback callback, float delay) {
    // A positive delay is stored and serves later checks too: after a call with 2, a call with 0
    // also waits 2 seconds.
    if (delay > 0) _config->checkRewardAdsReadyDelay = delay;
    MonoHelper::StartCoroutine(CheckRewardAdsRoutine(place, std::move(callback)), "CheckRewardAdsIsReady");
}

Engine::Task<void> AdsWrapperManager::CheckRewardAdsRoutine(PLACE place, ReadyCallback callback) {
    co_await Engine::WaitForSeconds(_config->checkRewardAdsReadyDelay);
    // Readiness is asked after the wait, so the answer describes that moment and not the time of
    // the call.
    if (callback) callback(IsRewardAdsReadyToShow(place), place);
}

Engine::Task<void> AdsWrapperManager::ShowOrCreatePreloader() {
    float seconds = _config->adsPreloaderShowDurationSeconds;
    Engine::GameObject* overlay = _adsPreloaderInstance.Get();
    if (!overlay && !_config->preloaderPrefab.empty()) {
        if (auto* prefab = Engine::Resources::Load<Engine::Prefab>(_config->preloaderPrefab)) {
            overlay = Engine::Instantiate(*prefab);
            // Keeps the overlay through scene changes, so that later calls can reuse it instead of
            // building it again.
            Engine::DontDestroyOnLoad(overlay);
            _adsPreloaderInstance = overlay;
        }
    }
    if (!overlay) {
        Engine::Debug::Log("AdsWrapperManager: AdsPreloader not created!");
        co_return;
    }
    // The overlay may be destroyed during the wait; the Ref then yields null where the raw pointer
    // would dangle.
    Engine::Ref<Engine::GameObject> shown = overlay;
    overlay->SetActive(true);
    // Unscaled: the overlay goes up while the time scale may stand at 0.
    co_await Engine::WaitForSecondsUnscaled(seconds);
    if (auto* go = shown.Get()) go->SetActive(false);
}

}  // namespace Tavrick::Wrappers
