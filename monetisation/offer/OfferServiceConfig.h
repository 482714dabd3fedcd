#pragma once

#include <string>
#include <vector>

#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Offer {

/// The configuration of `OfferService` ("ServiceConfigs/OfferService").
class OfferServiceConfig : public ServiceConfig {
public:
    /// The offer platform template to create when the build's store is `Store`.
    struct OfferServiceStoreConfig {
        STORE Store = STORE::Unknown;
        /// Built-in prefab path of a template that carries an `IOfferPlatform` component.
        std::string OfferPlatformConfigPrefab;
        TAVRICK_RECORD(Store, OfferPlatformConfigPrefab)
    };

    /// Rewards are granted by a backend: the wallet is not touched.
    bool UseBackendRewards() const { return _useBackendRewards; }
    const std::vector<OfferServiceStoreConfig>& Stores() const { return _stores; }

    bool _useBackendRewards = false;
    std::vector<OfferServiceStoreConfig> _stores;

    TAVRICK_ASSET_RECORD(ServiceConfig, _useBackendRewards, _stores)
};

}  // namespace Tavrick::Offer
