#pragma once

#include <string>

#include "framework/config/Constants.h"

namespace Tavrick::IAP {

// The product widgets of the purchases layer as the screens below it (the shop) hold them.
// Each widget's template is a registered prefab under the name given here.

/// The buy button of one catalogue product.
class IIAPProductButton {
public:
    static constexpr const char* PREFAB = "IAP/ProductButton";
    virtual ~IIAPProductButton() = default;
    /// Binds the button to the product and placement and fills its texts; a click buys.
    virtual void Init(const std::string& productId, PLACE placement) = 0;
};

/// The list of every currency a product grants.
class IIAPProductGoodsList {
public:
    static constexpr const char* PREFAB = "IAP/ProductGoodsList";
    virtual ~IIAPProductGoodsList() = default;
    virtual void Init(const std::string& productId) = 0;
};

/// One currency of a product; hidden when the product has none at that index.
class IIAPProductCurrencyView {
public:
    static constexpr const char* PREFAB = "IAP/ProductCurrencyView";
    virtual ~IIAPProductCurrencyView() = default;
    virtual void Init(const std::string& productId, int goodIndex) = 0;
};

}  // namespace Tavrick::IAP
