#pragma once

#include "economy/shop/ShopServiceConfig.h"

namespace Tavrick::Shop {

/// The component of a category template that lays out its elements.
class IShopCategory {
public:
    virtual ~IShopCategory() = default;
    /// Starts building the category; `IsLoaded` turns true when it has finished.
    virtual void InitCategory(const ShopCategoryConfig& config) = 0;
    virtual bool IsLoaded() const = 0;
};
}  // namespace Tavrick::Shop
