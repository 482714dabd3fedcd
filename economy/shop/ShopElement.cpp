/*
 * Fills one product element: with a product ID, the widgets that are present are shown and
 * initialised; without one they stay untouched. The icon is requested in both cases.
 */
#include "economy/shop/ShopElement.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/IconLoader.h"

namespace Tavrick::Shop {

namespace {
/// Shows the object of a widget held through its contract.
template <class T>
T* Activated(const Engine::Ref<T>& widget) {
    T* w = widget.Get();
    // The cast goes sideways from the contract to the component behind it; it yields null for a
    // widget that is no component.
    if (auto* component = dynamic_cast<Engine::Component*>(w)) component->gameObject()->SetActive(true);
    return w;
}
}  // namespace

void ShopElement::Init(const ShopElementConfig& config) {
    if (!config.ProductID.empty()) {
        if (ProductButton) Activated(ProductButton)->Init(config.ProductID, PLACE::Shop);
        if (ProductGoodsList) Activated(ProductGoodsList)->Init(config.ProductID);
        if (ProductGoodsSingle) Activated(ProductGoodsSingle)->Init(config.ProductID, 0);
    }
    if (auto* icon = _iconLoader.Get()) icon->LoadAsync(config.IconResourceName, {});
}

}  // namespace Tavrick::Shop
