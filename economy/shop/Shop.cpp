/*
 * Fills the shop screen one category at a time and reports purchases to the scene. Enabling
 * resolves the services, starts the Build coroutine and subscribes to successful purchases.
 * Disabling ends only that subscription; the category objects stay until the next build starts or
 * the shop is destroyed.
 */
#include "economy/shop/Shop.h"

#include <vector>

#include "economy/shop/IShopCategory.h"
#include "economy/shop/ShopContainer.h"
#include "economy/shop/ShopService.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Shop {

void Shop::OnEnable() {
    // Services are resolved first because both Build and the subscription below read the injected
    // fields.
    ServiceLocator::ResolveServicesInComponent(this);
    StartCoroutine(Build(), "Build");
    // The callback holds a bare `this`, so the subscription must not outlive the shop; OnDisable
    // resets it.
    if (IAP::IIapManager* iap = _iapManager.Get())
        _purchaseSuccess = iap->PurchaseSuccess().Subscribe([this](const ProductConfig&) { ProductPurchasesEngineEvent.Invoke(); });
}

void Shop::OnDisable() { _purchaseSuccess.Reset(); }

void Shop::OnDestroy() { ReleaseChildren(Container.Get()); }

Engine::Task<void> Shop::Build() {
    _built = false;
    // A shop enabled again builds from scratch.
    ReleaseChildren(Container.Get());
    ShopService* service = _shopConfig.Get();
    // A copy: the routine outlives no configuration change, but the asset may be replaced.
    const std::vector<ShopCategoryConfig> categories =
        service ? service->ShopCategories() : std::vector<ShopCategoryConfig>{};
    for (const ShopCategoryConfig& category : categories) {
        auto handle = Engine::Addressables::InstantiateAsync(category.PrefabResourceName, Engine::Vector3::zero(),
                                                             Engine::Quaternion::identity(), Container.Get());
        while (!handle.IsDone()) co_await Engine::NextFrame();
        Engine::GameObject* instance = handle.Result();
        if (!instance) {
            Engine::Debug::LogWarning("Shop category " + category.PrefabResourceName + " can't be loaded", this);
            continue;
        }
        IShopCategory* part = instance->GetComponent<IShopCategory>();
        if (!part) continue;
        part->InitCategory(category);
        // A category that never finishes (or dies while building) must not hold up the rest
        // of the screen.
        Engine::Ref<Engine::GameObject> alive = instance;
        // Unscaled time keeps the limit running while the game's time scale is zero. A category
        // started at 100 s is given up at 110 s.
        const double deadline = Engine::Time::unscaledTime + CATEGORY_TIME_LIMIT;
        while (alive && !part->IsLoaded() && Engine::Time::unscaledTime < deadline) co_await Engine::NextFrame();
        // `part` is a bare pointer into the instance, so `alive` has to be tested before it is
        // used. A category that ran out of time is kept, and the loop moves on.
        if (alive && !part->IsLoaded())
            Engine::Debug::LogWarning("Shop category " + category.PrefabResourceName + " did not finish in " +
                                          std::to_string(static_cast<int>(CATEGORY_TIME_LIMIT)) + " s",
                                      this);
    }
    // This means the pass has ended, not that every category loaded; it is also set when there
    // were none.
    _built = true;
}

}  // namespace Tavrick::Shop
