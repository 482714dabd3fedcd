#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::IAP {

/// Shows its spinner object while any purchase runs: from `PurchaseStarted` to the purchase's
/// success or failure. It listens from creation to destruction.
class IAPSpinner : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> SpinnerHideObject;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void Show(bool visible);
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::IAP
