/*
 * Switches its own object on or off by asking the purchases service whether the linked button's
 * product was ever bought. It checks once at start and again whenever the button reports that it
 * was initialised.
 */
#include "monetisation/iap/widgets/IAPProductActiveBeforeBuy.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/widgets/IAPProductButton.h"

namespace Tavrick::IAP {

void IAPProductActiveBeforeBuy::Start() {
    _iapManager = ServiceLocator::Get<IIapManager>();
    if (IAPProductButton* button = iapButton.Get()) {
        // The callback goes through a reference that is checked on each call, not a bare `this`.
        Engine::Ref<IAPProductActiveBeforeBuy> self = this;
        _inited = button->OnInited.Subscribe([self] {
            if (auto* me = self.Get()) me->Init();
        });
        // The button may have been initialised before this subscription existed, so the state is
        // also worked out now.
        Init();
    }
}

void IAPProductActiveBeforeBuy::Init() {
    IAPProductButton* button = iapButton.Get();
    if (!button || button->ProductId().empty()) {
        Engine::Debug::LogWarning("IAPProductActiveBeforeBuy not configured correct!", this);
        return;
    }
    IIapManager* iap = _iapManager.Get();
    if (!iap) {
        Engine::Debug::LogWarning("IAPProductActiveBeforeBuy dependencies not found!", this);
        return;
    }
    gameObject()->SetActive(!iap->IsProductWasPurchased(button->ProductId()));
}

}  // namespace Tavrick::IAP
