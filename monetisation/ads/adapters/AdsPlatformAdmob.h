#pragma once

#include <string>

#include "monetisation/ads/adapters/AdsPlatformEvents.h"

namespace Tavrick::Ads {

/// A stand-by adapter without a network behind it: every operation warns that the network's
/// SDK is missing, readiness is always false and no show grants anything. Its template
/// settings are kept for the day a network stands behind it and have no effect.
class AdsPlatformAdmob : public AdsPlatformEvents {
public:
    static constexpr const char* MissingSdkWarning =
        "AdsPlatformADmob: Missed SDK_ADMOB in script defined symbols or not work in editor mode, or not works with "
        "this platform";

    std::string _interstitialUnitID;
    std::string _rewardedUnitID;
    std::string _bannerUnitID;
    std::string _appOpenUnitID;
    int _rewardedAdsParallelCount = 2;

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
    bool isInitialized() override;
    bool IsSupportAppOpen() override;
    bool IsAppOpenAdAvailable() override;
    void ShowAppOpen(PLACE adsPlaceName) override;
    void LoadAppOpen() override;
    std::string PlatformName() override { return "Admob"; }
};

}  // namespace Tavrick::Ads
