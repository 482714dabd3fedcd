/*
 * Decides whether an advertisement may run, hands it to the store's adapter and turns the
 * adapter's events into callbacks, rewards, reports and audio state. Interstitial and rewarded
 * shows share one request slot: BeginRequest opens it, an adapter event or the limit in Update
 * ends it, and EndRequest frees it. The placement and callbacks of the running show live in
 * members, so a new show is refused before it can overwrite them. Load comes first, since it reads
 * the config and creates the adapter the other methods need.
 */
#include "monetisation/ads/AdsService.h"

#include <charconv>
#include <cmath>

#include "analytics/service/AnalyticsService.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/EnumNames.h"
#include "framework/config/StoreConstants.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/ads/AdsRewardDatePrefs.h"
#include "monetisation/ads/AdsServiceLog.h"

namespace Tavrick::Ads {

using namespace ServiceLog;

// ---- loading --------------------------------------------------------------------------------

void AdsService::Load() {
    Log("AdsService: Load");
    // Comes before the first use of Config(), whose tables steer the rest of the method.
    LoadServiceConfig();
    AdsServiceConfig& config = *Config();

    // On a test device loading completes here, with no adapter created and no observers attached.
    if (IsTestLab()) {
        _noNetworkReason = "test-lab device";
        _appOpenAtStartOutcome = "off";
        ServiceLoadingComplete();
        return;
    }

    for (const AdsServiceConfig::AdsServiceStoreConfig& store : config.Stores) {
        // Entries for other stores, or without a template path, are passed over.
        if (store.Store != StoreConstants::GetCurrentStore() || store.AdsPlatformConfigPrefab.empty()) continue;
        const Engine::Prefab* prefab = Engine::Resources::TryLoad<Engine::Prefab>(store.AdsPlatformConfigPrefab);
        if (!prefab) {
            Warn("AdsService: no adapter template at " + store.AdsPlatformConfigPrefab);
            continue;
        }
        Engine::GameObject* made = Engine::Instantiate(*prefab, transform());
        if (!made) continue;
        made->SetActive(true);
        for (Engine::Component* component : made->GetComponents<Engine::Component>())
            if (auto* adapter = dynamic_cast<IAdsPlatform*>(component)) {
                // Two views of one object are kept: the interface for calls and the component it
                // belongs to.
                _adsPlatform = adapter;
                _adapterComponent = component;
                break;
            }
    }

    // Must precede Init below, which uses _adDisabled to decide which kinds of advertisement to
    // start.
    CheckNoAds();
    // Runs alongside loading, which does not wait for the purchase service.
    Engine::StartRoutine(SubscribePurchases(), this, "SubscribePurchases");

    if (IAdsPlatform* adapter = Adapter()) {
        _noNetworkReason.clear();
        // Subscribed before Init, so an event raised during initialisation is not lost.
        SubscribeAdapter();
        const bool appOpen = config._appOpenEnabledOnStart || config._appOpenEnabledAfterAppPause;
        // Rewarded advertisements ignore _adDisabled: a player who owns no-ads can still choose to
        // watch one for its reward.
        adapter->Init(config.RewardedEnabled, config._interstitialEnabled && !_adDisabled,
                      config._bannerEnabled && !_adDisabled, config.BannerPosition, appOpen && !_adDisabled);
    } else {
        _noNetworkReason = "no adapter for this store";
        Warn("AdsService: Can't find IAdsPlatform on object. Please attach valid Ads platform.");
    }

    // Catches a no-ads balance that arrives after the check above, such as from a purchase during
    // play.
    if (_currencyManager)
        _noadsObserver = _currencyManager->AddBalanceChangeObserver(CURRENCY::Noads, [this](int balance) {
            OnNoadsBalance(balance);
        });

    if ((config._appOpenEnabledOnStart || config._appOpenEnabledAfterAppPause) && !_userInfoService)
        Engine::Debug::LogError("Add UserInfoService in loader for AppOpen ads feature!");

    IAdsPlatform* adapter = Adapter();
    const bool startFlow = config._appOpenEnabledOnStart && !_adDisabled && adapter && adapter->IsSupportAppOpen() &&
                           _userInfoService;
    // With a start session of 3, the third session enters the routine and the second falls
    // through. This branch returns without calling ReportLoaded, so loading is not yet complete at
    // this point.
    if (startFlow && _userInfoService->SessionCount() >= config._appOpenStartSession) {
        Engine::StartRoutine(TryShowAppOpenOnAppStart(), this, "TryShowAppOpenOnAppStart");
        return;
    }
    _appOpenAtStartOutcome = startFlow ? "not this session" : "off";
    ReportLoaded();
}

void AdsService::ReportLoaded() {
    Log("AdsService : LoadCompleted");
    // Keeps completion from being signalled a second time.
    if (!IsLoaded()) ServiceLoadingComplete();
}

bool AdsService::IsTestLab() const { return Analytics::AnalyticsService::IsTestEnvironment(); }

void AdsService::SubscribeAdapter() {
    // The adapter must exist, as it is dereferenced unchecked; Load calls this inside its adapter
    // test.
    IAdsPlatform& a = *Adapter();
    // The ready and rectangle events are passed straight on, while the others go through handlers
    // that check or change the request state.
    _adapterSubscriptions += a.RewardReady().Subscribe([this] { _rewardReady.Invoke(); });
    _adapterSubscriptions += a.InterstitialReady().Subscribe([this] { _interstitialReady.Invoke(); });
    _adapterSubscriptions += a.RewardStarted().Subscribe([this] { OnRewardStarted(); });
    _adapterSubscriptions += a.RewardCompleted().Subscribe([this] { OnRewardCompleted(); });
    _adapterSubscriptions += a.RewardErrorShowed().Subscribe([this] { OnRewardError(); });
    _adapterSubscriptions += a.RewardCanceled().Subscribe([this] { OnRewardCanceled(); });
    _adapterSubscriptions += a.InterstitialShowed().Subscribe([this] { OnInterstitialShowed(); });
    _adapterSubscriptions += a.InterstitialClosed().Subscribe([this] { OnInterstitialClosed(); });
    _adapterSubscriptions += a.AppOpenReady().Subscribe([this] { OnAppOpenReady(); });
    _adapterSubscriptions += a.AppOpenShowed().Subscribe([this] { OnAppOpenShowed(); });
    _adapterSubscriptions += a.AppOpenClosed().Subscribe([this] { OnAppOpenClosed(); });
    _adapterSubscriptions += a.RectChanged().Subscribe([this] { _rectChanged.Invoke(); });
}

Engine::Task<void> AdsService::SubscribePurchases() {
    if (!_iapManager) {
        Engine::Debug::LogError("AdsService: IapManager == null");
        co_return;
    }
    while (_iapManager && !_iapManager->IsInitialised()) co_await Engine::NextFrame();
    // Fetched again after the wait, because the manager may have gone while the routine was
    // suspended.
    IAP::IIapManager* iap = _iapManager.Get();
    if (!iap) co_return;
    // Stays true from the start of a purchase until its success or failure is reported.
    _purchaseSubscriptions += iap->PurchaseStarted().Subscribe([this] { _isPurchaseInProgressNow = true; });
    _purchaseSubscriptions +=
        iap->PurchaseSuccess().Subscribe([this](const ProductConfig&) { _isPurchaseInProgressNow = false; });
    _purchaseSubscriptions += iap->PurchaseFailed().Subscribe([this] { _isPurchaseInProgressNow = false; });
}

void AdsService::OnDestroy() {
    // The handlers capture this service by plain pointer, so they must be detached before it goes.
    _purchaseSubscriptions.Clear();
    _adapterSubscriptions.Clear();
    if (_noadsObserver && _currencyManager) _currencyManager->RemoveBalanceChangeObserver(CURRENCY::Noads, *_noadsObserver);
    // A service that goes while an advertisement is on screen must not leave the game muted.
    if (_openRequest != FullScreenKind::None) UnmuteAudio();
    ServiceWithConfigOf<AdsServiceConfig>::OnDestroy();
}

// ---- per frame ------------------------------------------------------------------------------

void AdsService::Update() {
    // Unscaled time keeps the rests running while the game is slowed or stopped through its time
    // scale.
    const float dt = Engine::Time::unscaledDeltaTime;
    if (_timerInterstitial > 0) _timerInterstitial -= dt;
    if (_timerAppOpen > 0) _timerAppOpen -= dt;
    // A negative value means not yet initialised, so the moment is recorded once.
    if (_adapterInitialisedAt < 0 && Adapter() && Adapter()->isInitialized())
        _adapterInitialisedAt = Engine::Time::realtimeSinceStartup;

    // Read and cleared ahead of the early returns, so a resume affects one frame and cannot linger
    // until a later request.
    const bool resumedFrame = _resumedSinceLastFrame;
    _resumedSinceLastFrame = false;
    if (_openRequest == FullScreenKind::None) return;
    const double now = Engine::Time::realtimeSinceStartup;
    // The wait for a late reward is over. This test precedes the pause and limit tests, so neither
    // of them delays the cancellation.
    if (_rewardDismissed && now - _rewardDismissedAt >= kRewardAfterDismissalWaitSeconds) {
        CancelRewarded();
        return;
    }
    // Time the player spends on the permission popup does not count towards the limit.
    if (_permissionPending) return;
    // The limit counts the time the game ran: an advertisement that sent the player to a store
    // page pauses the application, and that time is the advertisement working, not stuck.
    if (_applicationPaused || resumedFrame) return;
    _openRequestRunSeconds += dt;
    // With a limit of 60, half a minute of running, a long pause and another half minute end the
    // request; the pause itself adds nothing.
    if (_openRequestRunSeconds >= Config()->_fullScreenSafetyLimitSeconds) EndBySafetyLimit();
}

void AdsService::OnApplicationPause(bool paused) {
    _applicationPaused = paused;
    // The first frame after a resume may carry a long delta, so Update leaves that frame out of
    // its count.
    if (!paused) _resumedSinceLastFrame = true;
    AppOpenOnPause(paused);
}

// ---- no-ads ---------------------------------------------------------------------------------

void AdsService::CheckNoAds() {
    if (_currencyManager && _currencyManager->GetCurrency(CURRENCY::Noads) > 0) DisableAd();
}

void AdsService::OnNoadsBalance(int balance) {
    // A balance of zero is just logged; it does not clear _adDisabled.
    if (balance > 0) {
        Log("AdsService OnCurrencyAddedCurrencyDepend count " + std::to_string(balance));
        CheckNoAds();
    } else {
        Log("AdsService OnCurrencyAddedCurrencyDepend else count " + std::to_string(balance));
    }
}

void AdsService::DisableAd() {
    Log("AdsService: Disable ad");
    // Set before the banners are hidden, so a banner request made from then on is already refused.
    _adDisabled = true;
    HideBanners();
}

// ---- analytics and audio --------------------------------------------------------------------

void AdsService::Report(const char* eventKey, PLACE place) {
    // Without an analytics service events are dropped and the advertisement flow goes on.
    if (!_analyticsManager) return;
    Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
    parameters["pr_placement"] = EnumToString(place);
    parameters["pr_ad_network"] = AdsPlatformName();
    _analyticsManager->CustomEvent(eventKey, 0, parameters);
}

// Pauses the listener as a whole rather than single sources, so one flag restores the game's
// sound.
void AdsService::MuteAudio() { Engine::AudioListener::pause = true; }
void AdsService::UnmuteAudio() { Engine::AudioListener::pause = false; }

std::string AdsService::AdsPlatformName() {
    IAdsPlatform* adapter = Adapter();
    return adapter ? adapter->PlatformName() : "undefined";
}

// ---- full-screen requests -------------------------------------------------------------------

void AdsService::BeginRequest(FullScreenKind kind) {
    // Clears what the previous request may have left behind, so its dismissal or run time cannot
    // end the new one.
    _openRequest = kind;
    _openRequestRunSeconds = 0.0;
    _rewardDismissed = false;
    _permissionPending = false;
    // Gives the request its own number, by which a late answer from an earlier permission popup is
    // recognised and ignored.
    ++_requestId;
}

void AdsService::EndRequest() {
    // The placement and callbacks are left in place, because the closing methods still read them
    // after this call.
    _openRequest = FullScreenKind::None;
    _rewardDismissed = false;
    _permissionPending = false;
    _isAdsShowedNow = false;
}

void AdsService::EndBySafetyLimit() {
    Warn("AdsService: the advertisement did not end within " +
         std::to_string(static_cast<int>(Config()->_fullScreenSafetyLimitSeconds)) + " s, ending it");
    switch (_openRequest) {
        case FullScreenKind::Rewarded:
            // It was on screen all this time: its cool-down starts, and its reward, should the
            // network still send it, is granted.
            StartRewardCoolDown();
            // Remembers the placement for a reward that arrives late; the next rewarded request
            // clears it.
            _rewardedEndedByLimit = _currentAdsPlace;
            FailRewarded();
            break;
        case FullScreenKind::Interstitial: CloseInterstitial(); break;
        case FullScreenKind::AppOpen: CloseAppOpen(); break;
        case FullScreenKind::None: break;
    }
}

// ---- interstitials --------------------------------------------------------------------------

AdsPlaceInterstitialModel* AdsService::FirstInterstitial(PLACE place) {
    // The first match wins when a placement is listed twice, whereas LastRewarded takes the last.
    for (AdsPlaceInterstitialModel& entry : Config()->_adsPlacesInterstitial)
        if (entry.Place() == place) return &entry;
    return nullptr;
}

// Asking has a side effect: a call that fails on a click count also advances it. With
// ClicksNeedToShow at 2, two calls return false and leave the counter at 2, and the third passes.
// Nothing here sets the counter back, so later calls pass this step too.
bool AdsService::IsInterstitialGlobalReady(PLACE place) {
    if (!Adapter()) return false;
    AdsServiceConfig& config = *Config();
    if (!config._interstitialEnabled || _adDisabled) {
        Log("AdsService: IsInterstitialReady _interstitialEnabled false");
        return false;
    }
    // The shared rest is tested before the table, so calls made during it do not count as clicks.
    if (_timerInterstitial > 0) {
        Log("AdsService: IsInterstitialReady _timerInterstitial not ended");
        return false;
    }
    std::vector<AdsPlaceInterstitialModel>& entries = config._adsPlacesInterstitial;
    // The counters follow the table, also one an overlay made longer or shorter.
    if (_interstitialClickCounters.size() != entries.size()) _interstitialClickCounters.resize(entries.size(), 0);
    if (_interstitialClickCountersFirstSession.size() != entries.size())
        _interstitialClickCountersFirstSession.resize(entries.size(), 0);
    bool found = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        AdsPlaceInterstitialModel& entry = entries[i];
        if (entry.Place() != place) continue;
        if (!entry.Enabled) return false;
        // The two counts run one after the other: with 1 here and 2 below, the first call uses up
        // this one, the next two the other, and the fourth gets through.
        if (entry.ClicksNeedToShowFirstSession > 0 &&
            _interstitialClickCountersFirstSession[i] < entry.ClicksNeedToShowFirstSession) {
            ++_interstitialClickCountersFirstSession[i];
            return false;
        }
        if (entry.ClicksNeedToShow > 0 && _interstitialClickCounters[i] < entry.ClicksNeedToShow) {
            ++_interstitialClickCounters[i];
            return false;
        }
        // An entry with its own rest decides the result at once; entries after it are not looked
        // at.
        if (entry.IntervalSeconds > 0) return entry.CheckIntervalDelay();
        found = true;
    }
    if (found) {
        Log("AdsService: IsInterstitialGlobalReady _adDisabled False return true");
        return true;
    }
    Log("AdsService: Intertstitial Place with name (" + EnumToString(place) + ") was not founded");
    return false;
}

bool AdsService::IsAnyInterstitialReady(PLACE adsPlaceName, bool) {
    IAdsPlatform* adapter = Adapter();
    // The adapter is asked last, so a click is counted even when the network has nothing loaded.
    // The unnamed flag has no effect.
    return adapter && IsInterstitialGlobalReady(adsPlaceName) && adapter->IsInterstitialReady();
}

// Each refusal runs onClosed, so a caller can put its next step there whether or not an
// advertisement appeared. The onShowed callback waits for the adapter's report.
void AdsService::ShowInterstitial(PLACE place, Action onShowed, Action onClosed) {
    IAdsPlatform* adapter = Adapter();
    if (!adapter) {
        Warn("AdsService: ShowInterstitial without an ads platform");
        Run(onClosed);
        return;
    }
    Log("AdsService: ShowInterstitial ");
    // The test-lab check stands first, so on such a device no click is counted.
    if (IsTestLab() || !IsInterstitialGlobalReady(place)) {
        Run(onClosed);
        return;
    }
    // Tested before the members below are assigned, which keeps the running request's callbacks
    // and placement intact.
    if (_isAdsShowedNow || _openRequest != FullScreenKind::None) {
        Log("AdsService: ShowInterstitial can't be showed because another ads show now");
        Run(onClosed);
        return;
    }
    _currentInterstitialShowedEvent = std::move(onShowed);
    _currentInterstitialClosedEvent = std::move(onClosed);
    _currentAdsPlace = place;
    // No request is open yet, so there is nothing to end and no rest is started.
    if (!adapter->IsInterstitialReady()) {
        Run(_currentInterstitialClosedEvent);
        Warn("AdsService: no any interstitial ads ready");
        return;
    }
    // Holds app-open advertisements back for the configured time after this one.
    _timerAppOpen = static_cast<float>(Config()->_appOpenAfterAnotherAdMinSeconds);
    // Opened before the adapter is called, since a close event without an open request is ignored.
    BeginRequest(FullScreenKind::Interstitial);

    const AdsPlaceInterstitialModel* entry = FirstInterstitial(place);
    const std::string& popupName = Config()->_permitInterstitialPopup;
    if (entry && entry->ShowPermissionPopup && !popupName.empty()) {
        std::optional<POPUP> popup = ConstantsConvert::StringToEnum<POPUP>(popupName);
        // A name that is unknown or maps to zero skips the popup and shows the advertisement
        // directly.
        if (popup && static_cast<int>(*popup) != 0) {
            _permissionPending = true;
            // The request number travels with the popup, so its answer can be matched to this
            // request.
            Engine::StartRoutine(ShowPermissionPopup(*popup, place, _requestId), this, "ShowPermissionPopup");
            return;
        }
    }
    adapter->ShowInterstitial(place);
}

Engine::Task<void> AdsService::ShowPermissionPopup(POPUP popup, PLACE place, uint64_t request) {
    // The popup runs one of the two actions; each acts only while this request is still the
    // open one, so the caller hears exactly once.
    Engine::Ref<AdsService> self = this;
    // Holds a reference instead of a plain pointer, because the popup may answer after the service
    // is gone.
    Action goOn = [self, place, request] {
        AdsService* s = self.Get();
        if (!s || s->_requestId != request || !s->_permissionPending) return;
        // Cleared before going on, so a second press of either button does nothing.
        s->_permissionPending = false;
        // The limit measures the advertisement from here, without the time before the player
        // agreed.
        s->_openRequestRunSeconds = 0.0;
        if (IAdsPlatform* adapter = s->Adapter())
            adapter->ShowInterstitial(place);
        else
            s->CloseInterstitial();
    };
    Action decline = [self, request] {
        AdsService* s = self.Get();
        if (!s || s->_requestId != request || !s->_permissionPending) return;
        // A refusal runs the callback but starts no rest and sends no closed event, since nothing
        // was shown.
        Action onClosed = s->_currentInterstitialClosedEvent;
        s->EndRequest();
        Run(onClosed);
    };
    IPopupsManager* popups = ServiceLocator::Get<IPopupsManager>(true);
    UI::Popup* shown = nullptr;
    if (popups) {
        PopupData parameters;
        parameters.emplace_back(place);
        parameters.emplace_back(goOn);
        parameters.emplace_back(decline);
        Engine::Task<UI::Popup*> opening = popups->ShowPopupAsync(popup, PopupShow::STACK, std::move(parameters));
        shown = co_await opening;
    }
    // A popup that fails to open counts as a refusal, which frees the request and answers the
    // caller. If an action has already run, the pending flag is down and this call does nothing.
    if (!shown) {
        Warn("AdsService: the interstitial permission popup did not open");
        decline();
    }
}

void AdsService::OnInterstitialShowed() {
    _isAdsShowedNow = true;
    ++_interstitialShown;
    // Listeners of the service hear first, then the caller of this particular show.
    _interstitialShowed.Invoke();
    Run(_currentInterstitialShowedEvent);
    Report("tk_ads_insterstitial_showed", _currentAdsPlace);
    MuteAudio();
}

void AdsService::OnInterstitialClosed() {
    // A close that arrives after the safety limit ended the request stops here, so the callback
    // does not run twice.
    if (_openRequest != FullScreenKind::Interstitial) {
        Log("AdsService: InterstitialClosed without an open interstitial request");
        return;
    }
    CloseInterstitial();
}

void AdsService::CloseInterstitial() {
    // Ended first, so the listeners and the callback already find the request slot free.
    EndRequest();
    const float rest = static_cast<float>(Config()->_interstitialInterval);
    // The rest is lengthened but not cut short: with an interval of 30, 20 seconds left become 30,
    // while 45 stay 45.
    if (_timerInterstitial < rest) _timerInterstitial = rest;
    if (AdsPlaceInterstitialModel* entry = FirstInterstitial(_currentAdsPlace)) entry->UpdateNextIntervalDelayTime();
    _interstitialClosed.Invoke();
    // Copied because the callback may start another show, which would replace the member while it
    // is still running.
    Action onClosed = _currentInterstitialClosedEvent;
    Run(onClosed);
    Report("tk_ads_insterstitial_closed", _currentAdsPlace);
    UnmuteAudio();
}

std::string AdsService::GetInterstitialCustomData(PLACE place) {
    const AdsPlaceInterstitialModel* entry = FirstInterstitial(place);
    return entry ? entry->CustomData : "";
}

void AdsService::ProlongInterstitialIntervalDelayTime(PLACE place) {
    // Restarts the placement's own rest without an advertisement; an unknown placement is ignored.
    if (AdsPlaceInterstitialModel* entry = FirstInterstitial(place)) entry->UpdateNextIntervalDelayTime();
}

void AdsService::StartInterstitialRestTimer(int seconds) {
    // A shorter request does not reduce a rest that is already longer.
    if (_timerInterstitial < static_cast<float>(seconds)) _timerInterstitial = static_cast<float>(seconds);
}

bool AdsService::HasInterstitialPlaceInterval(PLACE place) {
    for (const AdsPlaceInterstitialModel& entry : Config()->_adsPlacesInterstitial)
        if (entry.Place() == place && entry.IntervalSeconds > 0) return true;
    return false;
}

// ---- rewarded -------------------------------------------------------------------------------

const AdsPlaceRewardedModel* AdsService::LastRewarded(PLACE place) {
    const AdsPlaceRewardedModel* last = nullptr;
    for (const AdsPlaceRewardedModel& entry : Config()->_adsPlacesRewarded)
        if (entry.Place() == place) last = &entry;
    return last;
}

bool AdsService::IsGlobalRewardedReady(PLACE place) {
    if (!Adapter()) return false;
    if (!Config()->RewardedEnabled) {
        Log("AdsService: IsInterstitialReady _rewardedEnabled false");
        return false;
    }
    bool found = false;
    for (const AdsPlaceRewardedModel& entry : Config()->_adsPlacesRewarded) {
        if (entry.Place() != place) continue;
        // Each entry listed for the placement has to pass: one that is disabled, or has an
        // interval while the cool-down runs, refuses the whole placement.
        if (entry.MinutesInterval > 0 && GetTimeForRewardedReady(place).ticks > 0) return false;
        if (!entry.Enabled) return false;
        found = true;
    }
    if (!found) Log("AdsService: Reward Place with name (" + EnumToString(place) + ") was not founded");
    return found;
}

bool AdsService::IsAnyRewardedReady(PLACE place) {
    IAdsPlatform* adapter = Adapter();
    return adapter && IsGlobalRewardedReady(place) && adapter->IsRewardedReady();
}

Engine::TimeSpan AdsService::GetTimeForRewardedReady(PLACE place) {
    const AdsPlaceRewardedModel* entry = LastRewarded(place);
    // Zero stands for no cool-down, also when the placement is unknown or was not watched yet.
    if (!entry || entry->MinutesInterval <= 0) return {};
    auto it = _rewardDates.find(place);
    // The stored date is read once per placement and kept, even when there is none;
    // StartRewardCoolDown updates the kept value as well.
    if (it == _rewardDates.end()) it = _rewardDates.emplace(place, AdsRewardDatePrefs::Read(place)).first;
    if (!it->second) return {};
    const Engine::DateTime end = *it->second + Engine::TimeSpan::FromMinutes(entry->MinutesInterval);
    // A start 10 minutes ago with an interval of 30 gives 20 minutes; 40 minutes ago gives minus
    // 10. Callers therefore test for more than zero.
    return end - Engine::Clock::Now();
}

void AdsService::ShowRewarded(PLACE place, const std::string& customReward, Action onSuccess, Action onFailure) {
    StartRewarded(place, customReward, true, std::move(onSuccess), std::move(onFailure));
}

void AdsService::ShowRewardedPaidByCaller(PLACE place, Action onSuccess, Action onFailure) {
    // The false flag makes CompleteRewarded skip the table's currency, leaving payment to the
    // success callback.
    StartRewarded(place, "", false, std::move(onSuccess), std::move(onFailure));
}

void AdsService::StartRewarded(PLACE place, const std::string& customReward, bool grants, Action onSuccess,
                               Action onFailure) {
    IAdsPlatform* adapter = Adapter();
    if (!adapter) {
        Warn("AdsService: ShowRewarded without an ads platform");
        Run(onFailure);
        return;
    }
    Log(std::string("AdsService: ShowRewarded : _rewardedEnabled ") + TrueFalse(Config()->RewardedEnabled));
    if (!IsGlobalRewardedReady(place) || IsTestLab()) {
        Run(onFailure);
        return;
    }
    // The running request keeps its callbacks and placement.
    if (_isAdsShowedNow || _openRequest != FullScreenKind::None) {
        Log("AdsService: ShowRewarded can't be showed because another ads show now");
        Run(onFailure);
        return;
    }
    _currentAdsPlace = place;
    _currentRewardedCustomReward = customReward;
    _currentRewardedGrants = grants;
    _currentRewardedOnSuccess = std::move(onSuccess);
    _currentRewardedOnFailure = std::move(onFailure);
    // Nothing was shown, so no request is opened and no cool-down begins; listeners and the caller
    // just hear the failure.
    if (!adapter->IsRewardedReady()) {
        Log("AdsService: no any reward ads ready");
        _rewardErrorShowed.Invoke(place);
        Action failure = _currentRewardedOnFailure;
        Run(failure);
        return;
    }
    BeginRequest(FullScreenKind::Rewarded);
    // Both values are cleared before the adapter is called, because it may report the start at
    // once and a later reset would wipe that time.
    _rewardedEndedByLimit.reset();
    _rewardedStartedAt.reset();
    adapter->ShowRewarded(place);
    _timerAppOpen = static_cast<float>(Config()->_appOpenAfterAnotherAdMinSeconds);
}

void AdsService::OnRewardStarted() {
    if (_openRequest != FullScreenKind::Rewarded) return;
    _isAdsShowedNow = true;
    ++_rewardedShown;
    // A repeated start report does not move the time from which the cool-down is counted.
    if (!_rewardedStartedAt) _rewardedStartedAt = Engine::Clock::Now();
    _rewardStarted.Invoke(_currentAdsPlace);
    Report("tk_ads_rewarded_showed", _currentAdsPlace);
    MuteAudio();
}

void AdsService::OnRewardCompleted() {
    if (_openRequest != FullScreenKind::Rewarded && _rewardedEndedByLimit) {
        // Its caller heard the failure already; the reward is granted here, once.
        const PLACE place = *_rewardedEndedByLimit;
        // Cleared before granting, so a second report of the same reward pays nothing.
        _rewardedEndedByLimit.reset();
        Log("AdsService: RewardCompleted for the request the safety limit ended, granting " +
            EnumToString(place));
        GrantRewardCurrency(place);
        Report("tk_ads_rewarded_complete", place);
        return;
    }
    if (_openRequest != FullScreenKind::Rewarded) {
        Log("AdsService: RewardCompleted without an open rewarded request, nothing granted");
        return;
    }
    CompleteRewarded();
}

void AdsService::StartRewardCoolDown() {
    const AdsPlaceRewardedModel* entry = LastRewarded(_currentAdsPlace);
    if (!entry || entry->MinutesInterval <= 0) return;
    // Counts from the start of the advertisement, not its end; when no start was reported, the
    // current time is used.
    const Engine::DateTime startedAt = _rewardedStartedAt.value_or(Engine::Clock::Now());
    // Store and kept value change together: the first serves the next launch, the second
    // GetTimeForRewardedReady in this one.
    AdsRewardDatePrefs::Write(_currentAdsPlace, startedAt);
    _rewardDates[_currentAdsPlace] = startedAt;
}

void AdsService::CompleteRewarded() {
    // Needs _currentAdsPlace, so it runs before any callback could begin a show for another
    // placement.
    StartRewardCoolDown();
    EndRequest();
    const float rest = static_cast<float>(Config()->_interstitialIntervalAfterRewarded);
    if (_timerInterstitial < rest) _timerInterstitial = rest;
    // Granted before the listeners and the success callback run, so they can work with the reward
    // already handed over.
    if (_currentRewardedGrants) GrantRewardCurrency(_currentAdsPlace);
    Report("tk_ads_rewarded_complete", _currentAdsPlace);
    _rewardCompleted.Invoke(_currentAdsPlace, _currentRewardedCustomReward);
    Action onSuccess = _currentRewardedOnSuccess;
    Run(onSuccess);
    UnmuteAudio();
}

void AdsService::GrantRewardCurrency(PLACE place) {
    // Without a wallet or a table entry nothing is granted, and the rest of the completion still
    // runs.
    if (auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true))
        if (const AdsPlaceRewardedModel* entry = LastRewarded(place))
            for (const Currency::CurrencyReward& reward : entry->RewardCurrency)
                wallet->AddCurrency(reward.CurrencyType(), reward.count, REASON::Ads, "rewarded", place);
}

void AdsService::OnRewardCanceled() {
    // A repeated dismissal is ignored, so it cannot extend the wait.
    if (_openRequest != FullScreenKind::Rewarded || _rewardDismissed) return;
    // The network may report the reward just after the dismissal: wait for it a little.
    _rewardDismissed = true;
    // Update compares this with the real time and calls CancelRewarded once the wait has passed; a
    // completion before then still pays.
    _rewardDismissedAt = Engine::Time::realtimeSinceStartup;
}

void AdsService::CancelRewarded() {
    // A dismissed advertisement starts the cool-down too, unlike one that failed with an error.
    StartRewardCoolDown();
    EndRequest();
    _rewardCanceled.Invoke(_currentAdsPlace);
    Action onFailure = _currentRewardedOnFailure;
    Run(onFailure);
    Report("tk_ads_rewarded_canceled", _currentAdsPlace);
    UnmuteAudio();
}

void AdsService::OnRewardError() {
    // An error that arrives after the request has ended is dropped, since its caller was already
    // answered.
    if (_openRequest != FullScreenKind::Rewarded) return;
    FailRewarded();
}

void AdsService::FailRewarded() {
    // Shared by adapter errors and the safety limit. It starts no cool-down itself; the limit does
    // so before calling it.
    EndRequest();
    _rewardErrorShowed.Invoke(_currentAdsPlace);
    Action onFailure = _currentRewardedOnFailure;
    Run(onFailure);
    UnmuteAudio();
}

std::string AdsService::GetAdsPlaceRewardString(PLACE place) {
    const AdsPlaceRewardedModel* entry = LastRewarded(place);
    return entry ? entry->Reward : "";
}

int AdsService::GetAdsPlaceRewardInt(PLACE place) {
    const AdsPlaceRewardedModel* entry = LastRewarded(place);
    if (!entry) return 0;
    std::string_view text = entry->Reward;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first: "
    // +50 " is read as 50.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "50 coins" stops early and gives 0, as do
    // an empty text and an overflow.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return 0;
    return value;
}

std::vector<Currency::CurrencyReward> AdsService::GetAdsPlaceRewardCurrency(PLACE place) {
    const AdsPlaceRewardedModel* entry = LastRewarded(place);
    return entry ? entry->RewardCurrency : std::vector<Currency::CurrencyReward>{};
}

std::string AdsService::GetRewardCustomData(PLACE place) {
    for (const AdsPlaceRewardedModel& entry : Config()->_adsPlacesRewarded)
        if (entry.Place() == place) return entry.CustomData;
    return "";
}

// ---- banner ---------------------------------------------------------------------------------

bool AdsService::IsBannerRulesReady(PLACE place) {
    if (!Adapter()) return false;
    if (!Config()->_bannerEnabled || _adDisabled) {
        Log("AdsService: IsBannerReady _bannerEnabled false");
        return false;
    }
    bool found = false;
    for (const AdsPlaceBannerModel& entry : Config()->_adsPlacesBanner) {
        if (entry.Place() != place) continue;
        if (!entry.Enabled) return false;
        // Without a user info service the first-session rule is not applied.
        if (entry.DisabledOnFirstSession && _userInfoService && _userInfoService->IsFirstLaunch()) return false;
        found = true;
    }
    if (!found) Log("AdsService: Banner Place with name (" + EnumToString(place) + ") was not founded");
    return found;
}

// The rules check comes first and fails without an adapter, so the dereference is reached only
// when there is one.
bool AdsService::IsBannerReady(PLACE place) { return IsBannerRulesReady(place) && Adapter()->IsBannerReady(); }

void AdsService::ShowBanner(PLACE place) {
    IAdsPlatform* adapter = Adapter();
    if (!adapter) return;
    Log(std::string("AdsService: ShowBanner _bannerEnabled ") + TrueFalse(Config()->_bannerEnabled) +
        " adsPlaceName " + EnumToString(place));
    if (!IsBannerRulesReady(place) || IsTestLab()) return;
    // The rules passed, so at least one entry matches and replaces these starting values; with
    // several, the last one counts.
    BANNER_TYPE type = BANNER_TYPE::BANNER;
    BANNER_POS position = Config()->BannerPosition;
    for (const AdsPlaceBannerModel& entry : Config()->_adsPlacesBanner)
        if (entry.Place() == place) {
            type = entry.BannerType;
            position = entry.Position;
        }
    if (!adapter->IsBannerReady()) {
        Warn("AdsService: no any banner ads ready");
        // Returns before the banner state changes, so a banner already recorded as shown stays
        // recorded.
        return;
    }
    adapter->ShowBanner(type, position, place);
    _bannerShowed = true;
    _currentBannerAdsPlace = place;
    _bannerShowedEvent.Invoke();
    Report("tk_ads_banner_showed", place);
}

void AdsService::HideBanners() {
    Log("AdsService: HideBanner");
    IAdsPlatform* adapter = Adapter();
    if (!adapter || IsTestLab()) return;
    // Can be reached from Load before the adapter's Init, when the player already owns no-ads.
    adapter->HideBanners();
    _bannerShowed = false;
}

std::optional<std::map<BANNER_POS, int>> AdsService::GetBannerOffsets() {
    IAdsPlatform* adapter = Adapter();
    // An empty result means no adapter, as distinct from whatever offsets an adapter reports.
    if (!adapter) return std::nullopt;
    return adapter->GetBannerOffset();
}

}  // namespace Tavrick::Ads
