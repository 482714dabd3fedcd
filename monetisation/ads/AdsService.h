#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "monetisation/ads/AdsServiceConfig.h"
#include "monetisation/ads/adapters/IAdsPlatform.h"

namespace Tavrick::Ads {

/// The live `IAdsManager`: creates the store's ad-network adapter, decides per placement
/// whether an advertisement may be shown, relays the adapter's notifications as its own
/// events, grants rewarded placements' currencies through the wallet, switches interstitials,
/// the banner and app-open advertisements off for good once the player holds `Noads`, pauses
/// the engine's audio while a full-screen advertisement is on screen and reports every
/// advertisement to analytics. It shows app-open advertisements by itself at start and after a
/// long enough absence.
///
/// Every show request ends with exactly one of its callbacks; a full-screen request stays open
/// from the adapter's show call to its closing notification, and while one is open no other
/// full-screen request starts. The app-open flows live in AdsServiceAppOpen.cpp.
class AdsService : public ServiceWithConfigOf<AdsServiceConfig>, public IAdsManager {
    TAVRICK_SERVICE_BIND(IAdsManager)

public:
    enum class PREF_KEYS : int {
        ADS_REWARD_DATE_KEY = 0,
    };
    /// How long a dismissal that arrived before its reward waits for it, in real seconds.
    static constexpr double kRewardAfterDismissalWaitSeconds = 1.0;

    /// The full-screen request that is open.
    enum class FullScreenKind { None, Rewarded, Interstitial, AppOpen };

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<IUserInfoService> _userInfoService{this};
    InjectService<IAP::IIapManager> _iapManager{this};

    void Load() override;

    // ---- IAdsManager ----
    Engine::Event<>& RectChanged() override { return _rectChanged; }
    Engine::Event<>& RewardReady() override { return _rewardReady; }
    Engine::Event<PLACE>& RewardStarted() override { return _rewardStarted; }
    Engine::Event<PLACE, std::string>& RewardCompleted() override { return _rewardCompleted; }
    Engine::Event<PLACE>& RewardErrorShowed() override { return _rewardErrorShowed; }
    Engine::Event<PLACE>& RewardCanceled() override { return _rewardCanceled; }
    Engine::Event<>& BannerShowed() override { return _bannerShowedEvent; }
    Engine::Event<>& InterstitialReady() override { return _interstitialReady; }
    Engine::Event<>& InterstitialShowed() override { return _interstitialShowed; }
    Engine::Event<>& InterstitialClosed() override { return _interstitialClosed; }
    Engine::Event<>& AppOpenReady() override { return _appOpenReady; }
    Engine::Event<>& AppOpenShowed() override { return _appOpenShowed; }
    Engine::Event<>& AppOpenClosed() override { return _appOpenClosed; }

    bool IsAdsAvailibleOnThisStore() override { return Adapter() != nullptr; }
    void DisableAd() override;
    std::optional<std::map<BANNER_POS, int>> GetBannerOffsets() override;
    bool IsAdsShowedNow() override { return _isAdsShowedNow; }
    bool IsAnyInterstitialReady(PLACE adsPlaceName, bool increaseCounter = false) override;
    void ShowInterstitial(PLACE adsPlaceName, Action onShowed, Action onClosed) override;
    std::string GetInterstitialCustomData(PLACE adsPlaceName) override;
    void ProlongInterstitialIntervalDelayTime(PLACE adsPlace) override;
    bool IsAnyRewardedReady(PLACE adsPlaceName) override;
    void ShowRewarded(PLACE adsPlaceName, const std::string& customReward, Action onSuccess,
                      Action onFailure) override;
    void ShowRewardedPaidByCaller(PLACE adsPlaceName, Action onSuccess, Action onFailure) override;
    Engine::TimeSpan GetTimeForRewardedReady(PLACE adsPlaceName) override;
    std::string GetAdsPlaceRewardString(PLACE adsPlaceName) override;
    int GetAdsPlaceRewardInt(PLACE adsPlaceName) override;
    std::vector<Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE adsPlaceName) override;
    std::string GetRewardCustomData(PLACE adsPlaceName) override;
    bool IsBannerReady(PLACE adsPlaceName) override;
    void ShowBanner(PLACE adsPlaceName) override;
    void HideBanners() override;
    bool IsBannerShowed() override { return _bannerShowed; }
    PLACE GetCurrentBannerAdsPlace() override { return _currentBannerAdsPlace; }
    std::string AdsPlatformName() override;

    // ---- app-open advertisements ----
    /// Shows an app-open advertisement under the cool-down; a refused one runs `onClosed`.
    void ShowAppOpen(PLACE adsPlaceName, Action onShowed, Action onClosed);

    // ---- helpers without a caller ----
    void MuteAudio();
    void UnmuteAudio();
    /// Raises the global interstitial rest to `seconds` when it is lower.
    void StartInterstitialRestTimer(int seconds);
    bool HasInterstitialPlaceInterval(PLACE adsPlaceName);

    // ---- for the run report and tests ----
    IAdsPlatform* Adapter() const { return _adapterComponent ? _adsPlatform : nullptr; }
    bool IsAdDisabled() const { return _adDisabled; }
    bool IsPurchaseInProgressNow() const { return _isPurchaseInProgressNow; }
    float InterstitialRestLeft() const { return _timerInterstitial; }
    float AppOpenRestLeft() const { return _timerAppOpen; }
    /// The kind of the open full-screen request; `None` while none is open.
    FullScreenKind OpenRequestKind() const { return _openRequest; }
    /// Why there is no adapter ("" when there is one).
    const std::string& NoNetworkReason() const { return _noNetworkReason; }
    int RewardedShownCount() const { return _rewardedShown; }
    int InterstitialShownCount() const { return _interstitialShown; }
    int AppOpenShownCount() const { return _appOpenShown; }
    /// Real time at which the adapter first reported itself initialised; below 0: not yet.
    double AdapterInitialisedAt() const { return _adapterInitialisedAt; }
    /// What the start flow did: "shown (Loading) at <t> s", "none ready after <n> polls",
    /// "not this session" or "off"; empty while it runs.
    const std::string& AppOpenAtStartOutcome() const { return _appOpenAtStartOutcome; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // rules
    bool IsInterstitialGlobalReady(PLACE place);
    bool IsGlobalRewardedReady(PLACE place);
    bool IsBannerRulesReady(PLACE place);
    AdsPlaceInterstitialModel* FirstInterstitial(PLACE place);
    const AdsPlaceRewardedModel* LastRewarded(PLACE place);
    bool IsTestLab() const;
    void StartRewarded(PLACE place, const std::string& customReward, bool grants, Action onSuccess,
                       Action onFailure);
    void GrantRewardCurrency(PLACE place);
    void StartRewardCoolDown();

    // notifications of the adapter
    void SubscribeAdapter();
    void OnRewardStarted();
    void OnRewardCompleted();
    void OnRewardCanceled();
    void OnRewardError();
    void OnInterstitialShowed();
    void OnInterstitialClosed();
    void OnAppOpenReady();
    void OnAppOpenShowed();
    void OnAppOpenClosed();

    // ends of a full-screen request
    void BeginRequest(FullScreenKind kind);
    void EndRequest();
    void CompleteRewarded();
    void CancelRewarded();
    void FailRewarded();
    void CloseInterstitial();
    void CloseAppOpen();
    void EndBySafetyLimit();

    void CheckNoAds();
    void OnNoadsBalance(int balance);
    Engine::Task<void> SubscribePurchases();
    Engine::Task<void> ShowPermissionPopup(POPUP popup, PLACE place, uint64_t request);
    void Report(const char* eventKey, PLACE place);
    void ReportLoaded();
    bool AppOpenGatesPass(const AdsServiceConfig::AppOpenSettings& settings);
    bool IsAppOpenFresh() const;
    Engine::Task<void> TryShowAppOpenOnAppStart();
    Engine::Task<void> TryShowAppOpenOnAppExpand();
    /// The app-open half of the pause hook: notes the pause, starts the return flow on a resume.
    void AppOpenOnPause(bool paused);
    static void Run(const Action& action) {
        if (action) action();
    }

    IAdsPlatform* _adsPlatform = nullptr;
    Engine::Ref<Engine::Component> _adapterComponent;
    Engine::SubscriptionSet _adapterSubscriptions;
    Engine::SubscriptionSet _purchaseSubscriptions;
    std::optional<Currency::ICurrencyManager::ObserverId> _noadsObserver;

    bool _adDisabled = false;
    bool _isAdsShowedNow = false;
    bool _isPurchaseInProgressNow = false;
    float _timerInterstitial = 0.0f;
    float _timerAppOpen = 0.0f;
    PLACE _currentAdsPlace = PLACE::Loading;
    std::string _currentRewardedCustomReward;
    /// Whether the current rewarded request's reward is granted here (false: its caller pays).
    bool _currentRewardedGrants = true;
    Action _currentRewardedOnSuccess, _currentRewardedOnFailure;
    Action _currentInterstitialShowedEvent, _currentInterstitialClosedEvent;
    Action _currentAppOpenShowedEvent, _currentAppOpenClosedEvent;
    bool _bannerShowed = false;
    PLACE _currentBannerAdsPlace = PLACE::Loading;
    std::vector<int> _interstitialClickCounters, _interstitialClickCountersFirstSession;
    Engine::DateTime _expandTimeOut = Engine::Clock::Now();
    bool _appOpenLoaded = false;
    Engine::DateTime _appOpenLoadedTime = Engine::Clock::Now();

    FullScreenKind _openRequest = FullScreenKind::None;
    /// Real seconds the open request has run while the application was not paused.
    double _openRequestRunSeconds = 0.0;
    bool _applicationPaused = false;
    /// The first frame after a resume carries the time paused away: it is not counted.
    bool _resumedSinceLastFrame = false;
    /// The placement of a rewarded request the safety limit ended, while its late reward may come.
    std::optional<PLACE> _rewardedEndedByLimit;
    /// Local time at which the current rewarded advertisement started; its placement's cool-down
    /// runs from then once the advertisement ends other than by a display failure.
    std::optional<Engine::DateTime> _rewardedStartedAt;
    /// Numbers the full-screen requests, so an action kept by a popup acts on its own one only.
    uint64_t _requestId = 0;
    bool _permissionPending = false;
    bool _rewardDismissed = false;
    double _rewardDismissedAt = 0.0;
    /// The cool-down date of each placement as last read or written in this run.
    std::map<PLACE, std::optional<Engine::DateTime>> _rewardDates;

    std::string _noNetworkReason = "not loaded";
    int _rewardedShown = 0, _interstitialShown = 0, _appOpenShown = 0;
    double _adapterInitialisedAt = -1.0;
    std::string _appOpenAtStartOutcome;

    Engine::Event<> _rectChanged, _rewardReady, _bannerShowedEvent, _interstitialReady, _interstitialShowed,
        _interstitialClosed, _appOpenReady, _appOpenShowed, _appOpenClosed;
    Engine::Event<PLACE> _rewardStarted, _rewardErrorShowed, _rewardCanceled;
    Engine::Event<PLACE, std::string> _rewardCompleted;
};

}  // namespace Tavrick::Ads

template <>
struct Tavrick::EnumTraits<Tavrick::Ads::AdsService::PREF_KEYS> {
    static constexpr std::string_view name = "PREF_KEYS";
    static constexpr EnumMember<Tavrick::Ads::AdsService::PREF_KEYS> members[] = {
        {Tavrick::Ads::AdsService::PREF_KEYS::ADS_REWARD_DATE_KEY, "ADS_REWARD_DATE_KEY"},
    };
};
