#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"

namespace Tavrick::Ads {

/// The contract between the ads service and one advertising network.
///
/// `Init` is called exactly once, right after the adapter's template was created.
/// `RewardStarted`, `InterstitialShowed` and `AppOpenShowed` are raised inside the show call,
/// before it returns; every other notification arrives later on the main thread, one at a
/// time, in the order the network reported it. Every show ends with exactly one closing
/// notification (`RewardCompleted`/`RewardCanceled`/`RewardErrorShowed`, `InterstitialClosed`,
/// `AppOpenClosed`); an adapter without a network answers every readiness query with false.
class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;

    virtual Engine::Event<>& RectChanged() = 0;
    virtual Engine::Event<>& RewardReady() = 0;
    virtual Engine::Event<>& RewardStarted() = 0;
    virtual Engine::Event<>& RewardCompleted() = 0;
    virtual Engine::Event<>& RewardErrorShowed() = 0;
    /// Raised on every dismissal, also after a reward.
    virtual Engine::Event<>& RewardCanceled() = 0;
    virtual Engine::Event<>& InterstitialReady() = 0;
    virtual Engine::Event<>& InterstitialShowed() = 0;
    virtual Engine::Event<>& InterstitialClosed() = 0;
    virtual Engine::Event<>& AppOpenReady() = 0;
    virtual Engine::Event<>& AppOpenShowed() = 0;
    virtual Engine::Event<>& AppOpenClosed() = 0;

    virtual void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
                      bool appOpenEnabled) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(PLACE adsPlaceName) = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded(PLACE adsPlaceName) = 0;
    virtual bool IsBannerReady() = 0;
    virtual void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, PLACE adsPlaceName) = 0;
    virtual void HideBanners() = 0;
    /// Pixels covered by a shown banner per side, or none.
    virtual std::optional<std::map<BANNER_POS, int>> GetBannerOffset() = 0;
    virtual bool isInitialized() = 0;
    virtual bool IsSupportAppOpen() = 0;
    virtual bool IsAppOpenAdAvailable() = 0;
    virtual void ShowAppOpen(PLACE adsPlaceName) = 0;
    virtual void LoadAppOpen() = 0;
    /// Names the network in analytics ("pr_ad_network").
    virtual std::string PlatformName() = 0;
};

}  // namespace Tavrick::Ads
