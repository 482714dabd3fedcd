#pragma once

#include <string>
#include <vector>

#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceConfig.h"
#include "monetisation/ads/AdsPlaceModels.h"

namespace Tavrick::Ads {

/// The configuration of `AdsService` ("ServiceConfigs/AdsService").
class AdsServiceConfig : public ServiceConfig {
public:
    /// The adapter template to create when the build's store is `Store`.
    struct AdsServiceStoreConfig {
        STORE Store = STORE::Unknown;
        /// Built-in prefab path of a template that carries an `IAdsPlatform` component.
        std::string AdsPlatformConfigPrefab;
        TAVRICK_RECORD(Store, AdsPlatformConfigPrefab)
    };

    /// Currency gates of an app-open flow: every `MinCurrency` balance at least its count and
    /// every `MaxCurrency` balance at most its count; empty lists pass.
    struct AppOpenSettings {
        std::vector<Currency::CurrencyReward> MinCurrency;
        std::vector<Currency::CurrencyReward> MaxCurrency;
        TAVRICK_RECORD(MinCurrency, MaxCurrency)
    };

    bool RewardedEnabled = true;
    std::vector<AdsPlaceRewardedModel> _adsPlacesRewarded;
    bool _interstitialEnabled = true;
    /// Global rest of interstitials after an interstitial closed, in seconds.
    int _interstitialInterval = 0;
    /// Global rest of interstitials after a rewarded advertisement earned its reward.
    int _interstitialIntervalAfterRewarded = 2;
    /// `POPUP` member name of the popup shown before interstitials that ask for it.
    std::string _permitInterstitialPopup;
    std::vector<AdsPlaceInterstitialModel> _adsPlacesInterstitial;
    bool _bannerEnabled = true;
    /// The side where the adapter creates the banner.
    BANNER_POS BannerPosition = BANNER_POS::BOTTOM;
    std::vector<AdsPlaceBannerModel> _adsPlacesBanner;
    /// Longest wait, in polls of 1 s (start) or seconds (return), for an app-open advertisement.
    int _appOpenLoadWaitSeconds = 5;
    /// No app-open show for this many seconds after another full-screen request and each app-open show.
    int _appOpenAfterAnotherAdMinSeconds = 60;
    bool _appOpenEnabledOnStart = false;
    /// Lowest session count at which the start flow runs (the first launch counts 0).
    int _appOpenStartSession = 1;
    AppOpenSettings _appOpenOnStartSettings;
    bool _appOpenEnabledAfterAppPause = false;
    AppOpenSettings _appOpenAfterAppPauseSettings;
    /// The absence must last more than this many seconds.
    int _appOpenAfterAppPauseSeconds = 120;
    /// An advertisement loaded this many hours ago or earlier counts as expired.
    int HOURS_BEFORE_AD_EXPIRE = 4;
    std::vector<AdsServiceStoreConfig> Stores;
    /// A full-screen advertisement whose end the adapter never reports is ended after this many
    /// seconds of real time in which the application ran (time paused away does not count).
    float _fullScreenSafetyLimitSeconds = 120.0f;
    /// The start flow's longest wait, in unscaled seconds, for the adapter's initialisation.
    float _appOpenInitWaitSeconds = 10.0f;

    TAVRICK_ASSET_RECORD(ServiceConfig, RewardedEnabled, _adsPlacesRewarded, _interstitialEnabled,
                         _interstitialInterval, _interstitialIntervalAfterRewarded, _permitInterstitialPopup,
                         _adsPlacesInterstitial, _bannerEnabled, BannerPosition, _adsPlacesBanner,
                         _appOpenLoadWaitSeconds, _appOpenAfterAnotherAdMinSeconds, _appOpenEnabledOnStart,
                         _appOpenStartSession, _appOpenOnStartSettings, _appOpenEnabledAfterAppPause,
                         _appOpenAfterAppPauseSettings, _appOpenAfterAppPauseSeconds, HOURS_BEFORE_AD_EXPIRE, Stores,
                         _fullScreenSafetyLimitSeconds, _appOpenInitWaitSeconds)
};

}  // namespace Tavrick::Ads
