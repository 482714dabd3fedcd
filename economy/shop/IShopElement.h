#pragma once

#include "economy/shop/ShopServiceConfig.h"

namespace Tavrick::Shop {

/// The component of an element template that fills it.
class IShopElement {
public:
    virtual ~IShopElement() = default;
    virtual void Init(const ShopElementConfig& config) = 0;
};

}  // namespace Tavrick::Shop
