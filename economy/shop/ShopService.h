#pragma once

#include <vector>

#include "economy/shop/ShopServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Shop {

/// Holds the shop screen's categories. Bound under its own class; loads with the base load.
class ShopService : public ServiceWithConfigOf<ShopServiceConfig> {
    TAVRICK_SERVICE_BIND(ShopService)

public:
    const std::vector<ShopCategoryConfig>& ShopCategories() const;
    const std::vector<ShopElementConfig>& MiniShopElements() const;

    bool _readMe = false;
};

}  // namespace Tavrick::Shop
