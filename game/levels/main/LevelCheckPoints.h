#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tavrick::Helpers {
class TriggerHelper;
}

namespace Tavrick::Game::Levels::FireQuench {

/// A sublevel's checkpoints: triggers named "1", "2", ... in hierarchy order, each counted once
/// until the next enabling.
class LevelCheckPoints : public Engine::Behaviour {
public:
    /// The checkpoint's 1-based id.
    Engine::Event<int> OnCheckPointTriggered;
    std::vector<Engine::Ref<Tavrick::Helpers::TriggerHelper>> _triggers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTriggered(Engine::GameObject* other, Engine::GameObject* trigger);

    // One token per trigger, so a trigger's listener can go alone.
    std::vector<Engine::Subscription> _listeners;
};

}  // namespace Tavrick::Game::Levels::FireQuench
