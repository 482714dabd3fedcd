#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/contracts/IAPProductWidgets.h"
#include "framework/contracts/IIapManager.h"
#include "monetisation/promo/ui/IPromoProductWidget.h"

namespace Engine {
class Prefab;
}

namespace Tavrick::IAP {

/// The list of every currency a product grants: one copy of the template per currency.
class IAPProductGoodsList : public Engine::Behaviour, public Promo::IPromoProductWidget, public IIAPProductGoodsList {
public:
    /// Rebuilds the list for the product (the old copies go first).
    void Init(const std::string& productId) override;
    /// A sale fills its goods lists this way (the placement is not used).
    void InitProduct(const std::string& productId, PLACE) override { Init(productId); }
    virtual void RefreshList();

    std::string productId;
    /// A template that carries an `IAPProductCurrencyView`.
    Engine::Ref<Engine::Prefab> CurrencyViewTemplate;

protected:
    void Start() override;

private:
    Engine::Ref<IIapManager> _iapManager;
};

}  // namespace Tavrick::IAP
