/*
 * Answers the ad adapter contract without a network: readiness queries log the warning and return
 * false, and the show calls for full-screen ads raise a closing event straight away, so a caller
 * waiting for the end is released.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "monetisation/ads/adapters/AdsPlatformEvents.h"

namespace Tavrick::Ads {

/// A stand-by adapter without a network behind it, like `AdsPlatformAdmob`.
class AdsPlatformVungle : public AdsPlatformEvents {
public:
    static constexpr const char* MissingSdkWarning =
        "VungleAdsPlatform: Missed SDK_VUNGLE_ADS in script defined symbols or not work in editor mode, or not works "
        "with this platform";

    /// The network's application id and ad units (template settings without effect).
    struct PlatformConfig {
        std::string AppId;
        std::vector<std::string> InterstitialUnits;
        std::vector<std::string> RewardedUnits;
        std::vector<std::string> BannerUnits;
        TAVRICK_RECORD(AppId, InterstitialUnits, RewardedUnits, BannerUnits)
    };

    PlatformConfig _platformConfig;

    void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
              bool appOpenEnabled) override;
    bool IsInterstitialReady() override;
    // InterstitialClosed is raised before this returns and InterstitialShowed is not raised at
    // all, so a caller must have its state set and its handler subscribed before the call.
    void ShowInterstitial(PLACE adsPlaceName) override;
    bool IsRewardedReady() override;
    void ShowRewarded(PLACE adsPlaceName) override;
    bool IsBannerReady() override;
    void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, PLACE adsPlaceName) override;
    void HideBanners() override;
    std::optional<std::map<BANNER_POS, int>> GetBannerOffset() override;
    // Stays false after Init too, and logs the warning on each call, so polling it fills the log.
    bool isInitialized() override;
    bool IsSupportAppOpen() override;
    bool IsAppOpenAdAvailable() override;
    void ShowAppOpen(PLACE adsPlaceName) override;
    void LoadAppOpen() override;
    std::string PlatformName() override { return "Vungle"; }
};

}  // namespace Tavrick::Ads
