#pragma once

#include <string>

#include "framework/config/Constants.h"

namespace Tavrick::Promo {

/// A product widget that a sale fills: a buy button (bound to a product and a placement) or a
/// list of the product's goods (the placement unused).
class IPromoProductWidget {
public:
    virtual ~IPromoProductWidget() = default;
    virtual void InitProduct(const std::string& productId, PLACE placement) = 0;
};

}  // namespace Tavrick::Promo
