#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Ads {

class IAdsManager;

/// Shows `SpinnerHideObject` while a rewarded advertisement of any placement runs.
class AdsSpinner : public Engine::Behaviour {
public:
    Engine::Ref<IAdsManager> _adsManager;
    /// When not set, the component's own object.
    Engine::Ref<Engine::GameObject> SpinnerHideObject;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void SetShown(bool shown);
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Ads
