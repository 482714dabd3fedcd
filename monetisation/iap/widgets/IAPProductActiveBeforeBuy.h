#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"

namespace Tavrick::IAP {

class IAPProductButton;

/// Shown only until its button's product has been bought.
class IAPProductActiveBeforeBuy : public Engine::Behaviour {
public:
    void Init();

    Engine::Ref<IAPProductButton> iapButton;

protected:
    void Start() override;

private:
    Engine::Ref<IIapManager> _iapManager;
    Engine::Subscription _inited;
};

}  // namespace Tavrick::IAP
