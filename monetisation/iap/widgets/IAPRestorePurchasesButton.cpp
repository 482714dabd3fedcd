/*
 * Decides once at start whether the restore button is visible, then links its click to the
 * purchases service.
 */
#include "monetisation/iap/widgets/IAPRestorePurchasesButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/contracts/IIapManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::IAP {

void IAPRestorePurchasesButton::Start() {
    const bool shown = Engine::Application::isEditor() ||
                       Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
    // Visibility is set before the button lookup, so it applies even without a button component.
    gameObject()->SetActive(shown);
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) return;
    Engine::Ref<IIapManager> iap = ServiceLocator::Get<IIapManager>();
    _click = button->onClick.Subscribe([iap] {
        // The service is looked up through the reference at each click, and the click does nothing
        // if it is gone.
        if (IIapManager* service = iap.Get()) service->RestorePurchases();
    });
}

}  // namespace Tavrick::IAP
