#pragma once

#include "economy/shop/IShopElement.h"
#include "engine/core/Component.h"
#include "framework/contracts/IAPProductWidgets.h"

namespace Tavrick::UI {
class IconLoader;
}

namespace Tavrick::Shop {

/// One in-app product of a purchase category: the purchases layer's buy button, goods list and
/// single currency view, held through their contracts, and the product's icon.
class ShopElement : public Engine::Behaviour, public IShopElement {
public:
    void Init(const ShopElementConfig& config) override;

    Engine::Ref<IAP::IIAPProductButton> ProductButton;
    Engine::Ref<IAP::IIAPProductGoodsList> ProductGoodsList;
    Engine::Ref<IAP::IIAPProductCurrencyView> ProductGoodsSingle;
    Engine::Ref<UI::IconLoader> _iconLoader;
};

}  // namespace Tavrick::Shop
