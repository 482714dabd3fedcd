#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Analytics::Internal {

/// The outlets of one store: paths of outlet templates (registered prefabs whose root carries
/// one outlet component), created in order.
struct AnalyticsServiceStoreConfig {
    STORE Store = STORE::Unknown;
    std::vector<std::string> AnalyticsPlatformConfigPrefabs;
    TAVRICK_RECORD(Store, AnalyticsPlatformConfigPrefabs)
};

/// The configuration asset of `AnalyticsService`; several entries may name the same store.
class AnalyticsServiceConfig : public ServiceConfig {
public:
    std::vector<AnalyticsServiceStoreConfig> Stores;
    TAVRICK_ASSET_RECORD(ServiceConfig, Stores)
};

}  // namespace Tavrick::Analytics::Internal
