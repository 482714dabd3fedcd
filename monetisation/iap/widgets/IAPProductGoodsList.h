#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"

namespace Engine {
class Prefab;
}

namespace Tavrick::IAP {

/// The list of every currency a product grants: one copy of the template per currency.
class IAPProductGoodsList : public Engine::Behaviour {
public:
    /// Rebuilds the list for the product (the old copies go first).
    virtual void Init(const std::string& productId);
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
