#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tavrick::IAP {

/// Beside a toolkit button: asks the purchases service to restore earlier purchases on click.
/// Shown only where the store restores (the Apple players), hidden elsewhere.
class IAPRestorePurchasesButton : public Engine::Behaviour {
protected:
    void Start() override;

private:
    Engine::Subscription _click;
};

}  // namespace Tavrick::IAP
