/*
 * Registers the shop templates, then gives the loader a callback that adds the shop service to the
 * child object it receives.
 */
#include "economy/shop/ShopRegistration.h"

#include "economy/shop/ShopService.h"
#include "economy/shop/ShopTemplates.h"
#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

void RegisterShop() {
    Shop::RegisterShopTemplates();
    AddLoaderChild(2, "ShopService", [](Engine::GameObject& child) { child.AddComponent<Shop::ShopService>(); });
}

}  // namespace Tavrick::Economy
