#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Shop {

/// One element of a shop category.
struct ShopElementConfig {
    /// The catalogue product of a purchase element; the display rate's name for an exchange one.
    std::string ProductID;
    /// Addressable address of the element's icon.
    std::string IconResourceName;
    /// Addressable address of the element template; empty: the category's default.
    std::string PrefabResourceName;

    TAVRICK_RECORD(ProductID, IconResourceName, PrefabResourceName)
};

/// One category of the shop screen.
struct ShopCategoryConfig {
    /// Localisation key of the title.
    std::string Name;
    /// Addressable address of the category template.
    std::string PrefabResourceName;
    std::vector<ShopElementConfig> Elements;

    TAVRICK_RECORD(Name, PrefabResourceName, Elements)
};

/// The configuration of `ShopService`.
class ShopServiceConfig : public ServiceConfig {
public:
    /// In screen order.
    std::vector<ShopCategoryConfig> ShopCategories;
    /// Read by nothing.
    std::vector<ShopElementConfig> MiniShopElements;

    TAVRICK_ASSET_RECORD(ServiceConfig, ShopCategories, MiniShopElements)
};

}  // namespace Tavrick::Shop
