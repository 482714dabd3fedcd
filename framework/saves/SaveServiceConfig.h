#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Saves {

/// The storages to create when the build's store is `Store`: prefab paths of storage
/// templates, in order (the order decides ties of the storage choice).
struct SaveServiceStoreConfig {
    STORE Store = STORE::Unknown;
    std::vector<std::string> StoragesPrefabs;
    TAVRICK_RECORD(Store, StoragesPrefabs)
};

/// The configuration asset of `SaveService` ("ServiceConfigs/SaveService").
class SaveServiceConfig : public ServiceConfig {
public:
    /// The path of the progress value that chooses the storage at start.
    std::string CompareProgressKey = "Currencies/currency_values/0";
    std::vector<SaveServiceStoreConfig> Stores;

    TAVRICK_ASSET_RECORD(ServiceConfig, CompareProgressKey, Stores)

    /// The last entry of `Stores` for the build's store (cached), or null.
    const SaveServiceStoreConfig* GetCurrentStore();
    const SaveServiceStoreConfig* CurrentStore() { return GetCurrentStore(); }

private:
    // Index into `Stores` (kept as an index so an overlay that replaces the list cannot leave
    // it dangling); -1: no entry, -2: not looked up yet.
    int _currentStore = -2;
};

}  // namespace Tavrick::Saves
