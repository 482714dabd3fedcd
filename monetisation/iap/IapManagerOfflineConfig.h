#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/ProductConfig.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::IAP {

/// The configuration of `IapManagerOffline` ("ServiceConfigs/IapManagerOffline"): the catalogue.
class IapManagerOfflineConfig : public ServiceConfig {
public:
    /// In catalogue order: the first matching entry wins every lookup.
    std::vector<ProductConfig> productConfigs;
    /// Unscaled seconds between tries of a store that failed to start.
    float _storeRetrySeconds = 60.0f;

    TAVRICK_ASSET_RECORD(ServiceConfig, productConfigs, _storeRetrySeconds)
};

/// The save member "IAPManager".
struct IapManagerSaveVO {
    /// Most granted transaction ids kept; the oldest go first.
    static constexpr size_t kMaxGrantedTransactions = 200;

    /// Every product id whose purchase was processed, once each, in the order of first purchase.
    std::vector<std::string> AnytimePurchased;
    /// Subscription ids whose charge was already reported.
    std::vector<std::string> AnalyticsSubscriptionTracked;
    /// The store's transaction ids already granted (the newest last), so a transaction delivered
    /// again after a kill is completed without a second grant.
    std::vector<std::string> GrantedTransactions;

    TAVRICK_RECORD(AnytimePurchased, AnalyticsSubscriptionTracked, GrantedTransactions)
};

}  // namespace Tavrick::IAP
