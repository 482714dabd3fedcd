#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Bonus {

class VipManager;

/// Switches its target objects on for a VIP player, once; never off again.
class ActivateIfVip : public Engine::Behaviour, public Injectable {
public:
    InjectService<VipManager> _vipManager{this};
    std::vector<Engine::Ref<Engine::GameObject>> _targets;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Engine::Subscription _statusSubscription;
};

/// Switches its own object off for a VIP player, once; never on again.
class DeactivateIfVip : public Engine::Behaviour, public Injectable {
public:
    InjectService<VipManager> _vipManager{this};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _statusSubscription;
};

}  // namespace Tavrick::Bonus
