/*
 * Hooks purchasing into the framework at start-up: the templates for the popups and product
 * widgets are registered first, then the loader child that carries the service.
 */
#include "monetisation/iap/IapRegistration.h"

#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"
#include "monetisation/iap/IapManagerOffline.h"
#include "monetisation/iap/PurchaseResultContent.h"
#include "monetisation/iap/widgets/ProductWidgetTemplates.h"

namespace Tavrick::IAP {

void RegisterIap() {
    RegisterPurchasePopups();
    RegisterProductWidgetTemplates();
    AddLoaderChild(2, "IapManagerOffline", [](Engine::GameObject& child) { child.AddComponent<IapManagerOffline>(); });
}

}  // namespace Tavrick::IAP
