#pragma once

#include <string>
#include <vector>

#include "framework/contracts/PromoConfig.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Promo {

/// The configuration of `PromoManagerLocal` ("ServiceConfigs/PromoManagerLocal").
class PromoManagerLocalConfig : public ServiceConfig {
public:
    /// A promotion with this id stands for an interstitial advertisement.
    std::string ShowAdsPromoID = "interstitial";
    /// Each placement check also shows the placement's banner advertisement when one is ready.
    bool CheckAdsBannerOnPlaces = true;
    /// Shows per placement check.
    int MaxPromoShowCount = 3;
    /// A pause longer than this (seconds) checks the `Expand` placement on return.
    double MinSecondsInPauseForExpandPlacement = 60;
    /// The promotions, in configuration order.
    std::vector<PromoConfig> PromoConfigs;

    TAVRICK_ASSET_RECORD(ServiceConfig, ShowAdsPromoID, CheckAdsBannerOnPlaces, MaxPromoShowCount,
                         MinSecondsInPauseForExpandPlacement, PromoConfigs)
};

}  // namespace Tavrick::Promo
