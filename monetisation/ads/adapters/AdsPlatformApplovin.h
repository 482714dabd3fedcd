#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/InjectService.h"
#include "monetisation/ads/adapters/AdsPlatformEvents.h"
#include "platform/MaxSdk.h"

namespace Tavrick::Ads {

/// The live adapter over the ad-mediation SDK: one banner, one interstitial unit, one rewarded
/// unit and an app-open unit (an interstitial unit of the network). The SDK's callbacks are
/// queued and delivered 0.2 s of real time later, in one batch; failed loads are retried 3 s
/// of real time later; paid revenue goes to analytics at once.
class AdsPlatformApplovin : public AdsPlatformEvents, public Injectable {
public:
    static constexpr float kDeliveryDelaySeconds = 0.2f;
    static constexpr float kReloadDelaySeconds = 3.0f;
    static constexpr float kAppOpenWaitSeconds = 10.0f;

    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};

    /// The SDK key of the app's account (a template setting; never logged).
    std::string SDKKey;
    std::string _interstitialUnitID;
    std::string _rewardedUnitID;
    std::string _bannerUnitID;
    std::string _appOpenUnitID;
    Engine::Color _bannerBackgroundColor = Engine::Color::black();

    void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
              bool appOpenEnabled) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(PLACE adsPlaceName) override;
    bool IsRewardedReady() override;
    void ShowRewarded(PLACE adsPlaceName) override;
    bool IsBannerReady() override;
    void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, PLACE adsPlaceName) override;
    void HideBanners() override;
    std::optional<std::map<BANNER_POS, int>> GetBannerOffset() override;
    bool isInitialized() override { return _isInitialized; }
    bool IsSupportAppOpen() override { return true; }
    bool IsAppOpenAdAvailable() override;
    void ShowAppOpen(PLACE adsPlaceName) override;
    void LoadAppOpen() override;
    std::string PlatformName() override { return "Applovin"; }

    virtual void SetUserId(const std::string& userId);

    void LoadInterstitial();
    void LoadRewardedAd();

    /// Notifications waiting for delivery, in arrival order.
    size_t QueuedCount() const { return _delayedAction.size(); }
    bool IsDelivering() const { return _invokig; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Task<void> InitAds(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled,
                               BANNER_POS bannerPos, bool appOpenEnabled);
    Engine::Task<void> Deliver();
    Engine::Task<void> ReloadLater(void (AdsPlatformApplovin::*load)());
    /// Queues a notification; nothing when the event has no subscriber.
    void Queue(AdsPlatformNotice notice);
    void AttachInterstitialCallbacks();
    void AttachRewardedCallbacks();
    void OnAdRevenuePaid(const Platform::MaxSdk::AdInfo& info);

    bool _isInitialized = false;
    bool _initCalled = false;
    BANNER_POS _bannerShowedPosition = BANNER_POS::NONE;
    bool _bannerShowed = false;
    /// The side where set-up created the banner: where it actually shows.
    BANNER_POS _bannerCreatedPosition = BANNER_POS::NONE;
    /// The queue holds which notification is due, not copies of its subscribers, so a handler
    /// removed before the delivery is not called.
    std::vector<AdsPlatformNotice> _delayedAction;
    std::vector<AdsPlatformNotice> _delivering;
    bool _invokig = false;
    Engine::SubscriptionSet _sdkSubscriptions;
    Engine::Subscription _initSubscription;
};

}  // namespace Tavrick::Ads
