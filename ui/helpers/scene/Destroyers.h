#pragma once

// Components that remove objects: by distance from the camera, on awake, the inactive children
// on request; and the one that keeps its object across scene loads.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Components {

class DontDestroy : public Engine::Behaviour {
protected:
    void Start() override;
};

/// Removes its object once it is farther than `distance` from the main camera, checked every
/// `checkInterval` seconds of real time after a grace period of one interval.
class DestroyByCameraDistance : public Engine::Behaviour {
public:
    Engine::Event<Engine::GameObject*> DestroyEvent;
    float distance = 100.0f;
    float checkInterval = 5.0f;
    bool isRecycle = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Task<void> Check();
    float _grace = 0.0f;
};

}  // namespace Tavrick::Components

namespace Game::Helpers {

class DestroyAnAwake : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

/// Destroys its inactive direct children once when `_remove` is set.
class RemoveAllInvisible : public Engine::Behaviour {
public:
    bool _remove = false;

protected:
    void Update() override;
};

}  // namespace Tavrick::Game::Helpers
