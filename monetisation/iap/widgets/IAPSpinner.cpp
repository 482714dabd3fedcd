/*
 * Switches a spinner object on and off from three purchase events, whichever product they concern.
 * The handlers share one lambda that reaches the spinner through a reference, and the
 * subscriptions live until OnDestroy clears them.
 */
#include "monetisation/iap/widgets/IAPSpinner.h"

#include "engine/core/GameObject.h"
#include "framework/contracts/IIapManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::IAP {

void IAPSpinner::Awake() {
    // Hidden before the service check, so the spinner stays off when there is no purchases
    // service.
    Show(false);
    IIapManager* iap = ServiceLocator::Get<IIapManager>();
    if (!iap) return;
    Engine::Ref<IAPSpinner> self = this;
    auto show = [self](bool visible) {
        if (auto* me = self.Get()) me->Show(visible);
    };
    _subscriptions += iap->PurchaseStarted().Subscribe([show] { show(true); });
    _subscriptions += iap->PurchaseFailed().Subscribe([show] { show(false); });
    _subscriptions += iap->PurchaseSuccess().Subscribe([show](const ProductConfig&) { show(false); });
}

void IAPSpinner::Show(bool visible) {
    if (auto* spinner = SpinnerHideObject.Get()) spinner->SetActive(visible);
}

}  // namespace Tavrick::IAP
