/*
 * Finds the store entry for the running build and remembers its index for later calls.
 */
#include "framework/saves/SaveServiceConfig.h"

#include "engine/core/Json.h"
#include "framework/config/StoreConstants.h"

namespace Tavrick::Saves {

TAVRICK_ASSET_RECORD_JSON(SaveServiceConfig)

const SaveServiceStoreConfig* SaveServiceConfig::GetCurrentStore() {
    // An index past the end of a shortened list forces a new search; a remembered -1 does not.
    if (_currentStore == -2 || _currentStore >= static_cast<int>(Stores.size())) {
        _currentStore = -1;
        for (size_t i = 0; i < Stores.size(); ++i)
            if (Stores[i].Store == StoreConstants::GetCurrentStore()) _currentStore = static_cast<int>(i);
    }
    return _currentStore >= 0 ? &Stores[static_cast<size_t>(_currentStore)] : nullptr;
}

}  // namespace Tavrick::Saves
