/*
 * Fills a shop category with purchase elements, spawned one after another from their own prefab or
 * the default one. InitCategory sets the title and starts the coroutine, and `_isLoaded` turns
 * true once the list has been worked through, even if some elements failed.
 */
#include "economy/shop/ShopCategoryIaps.h"

#include <sstream>

#include "economy/shop/IShopElement.h"
#include "economy/shop/ShopContainer.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/contracts/IIapManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/LocalizedText.h"

namespace Tavrick::Shop {

void ShopCategoryIaps::InitCategory(const ShopCategoryConfig& config) {
    if (auto* title = _titleText.Get()) title->SetKey(config.Name);
    // The flag is cleared before the coroutine starts, since Build may set it without waiting a
    // single frame.
    _isLoaded = false;
    StartCoroutine(Build(config), "Build");
}

void ShopCategoryIaps::OnDestroy() { ReleaseChildren(ContentContainer.Get()); }

// `config` is taken by value because the coroutine resumes in later frames, when the caller's
// object may be gone.
Engine::Task<void> ShopCategoryIaps::Build(ShopCategoryConfig config) {
    // Without a purchase manager the category counts as loaded with no elements, so the shop
    // doesn't wait out its time limit.
    if (!ServiceLocator::IsBind<IAP::IIapManager>()) {
        _isLoaded = true;
        co_return;
    }
    for (const ShopElementConfig& element : config.Elements) {
        const std::string& address = element.PrefabResourceName.empty() ? DefaultElementPrefab : element.PrefabResourceName;
        const double requested = Engine::Time::realtimeSinceStartup;
        auto handle = Engine::Addressables::InstantiateAsync(address, Engine::Vector3::zero(), Engine::Quaternion::identity(),
                                                             ContentContainer.Get());
        while (!handle.IsDone()) co_await Engine::NextFrame();
        Engine::GameObject* instance = handle.Result();
        if (!instance) {
            Engine::Debug::LogWarning("ShopCategoryIaps elementPrefab " + address + " is null", this);
            continue;
        }
        const double elapsed = Engine::Time::realtimeSinceStartup - requested;
        std::ostringstream line;
        line << "Shop category offset spawn " << instance->name << " " << elapsed;
        Engine::Debug::Log(line.str(), this);
        Engine::Ref<Engine::GameObject> alive = instance;
        // `delayShow` is a minimum time from request to Init. If it were 0.5 s, a load of 0.2 s
        // would wait 0.3 s more and a load of 0.6 s not at all.
        if (elapsed < delayShow) co_await Engine::WaitForSeconds(delayShow - elapsed);
        // The instance may have been destroyed during the wait, so it is tested again before use.
        if (!alive) continue;
        if (IShopElement* part = instance->GetComponent<IShopElement>()) part->Init(element);
    }
    _isLoaded = true;
}

}  // namespace Tavrick::Shop
