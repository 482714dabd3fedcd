#pragma once

#include "economy/shop/ShopService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/IIapManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Shop {

/// The shop screen: builds its categories one after another under `Container`, each from its
/// template, and tells the scene about every purchase made while it is enabled.
class Shop : public Engine::Behaviour, public Injectable {
public:
    /// A category that has not finished in this many seconds of unscaled time is given up.
    static constexpr float CATEGORY_TIME_LIMIT = 10.0f;

    Engine::Ref<Engine::Transform> Container;
    /// Raised after each successful purchase (without the product).
    Engine::Event<> ProductPurchasesEngineEvent;

    bool IsBuilt() const { return _built; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Build();

    InjectService<IAP::IIapManager> _iapManager{this};
    InjectService<ShopService> _shopConfig{this};
    Engine::Subscription _purchaseSuccess;
    bool _built = false;
};

}  // namespace Tavrick::Shop
