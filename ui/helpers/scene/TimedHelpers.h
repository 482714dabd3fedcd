#pragma once

// The `*ByTime` components: activation, an event and removal some seconds after they start.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Components {

/// Sets a target active (or inactive) some game seconds after its first frame.
class ActiveTargetByTime : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> TargetObject;
    float activateOnTime = 0.0f;
    bool deactivate = false;

protected:
    void Start() override;

private:
    Engine::Task<void> Activate();
};

/// Makes its object appear (`_setActive`) or disappear after a delay, whatever happens to the
/// object meanwhile.
class SetActiveByTime : public Engine::Behaviour {
public:
    bool _setActive = true;
    float _activateDelay = 1.0f;
    bool _ignoreTimeScale = true;

protected:
    void Start() override;

private:
    static Engine::Task<void> Delay(Engine::Ref<SetActiveByTime> self, double seconds, Engine::TimeBase base, bool value);
};

class InvokeByTime : public Engine::Behaviour {
public:
    float TimeToInvoke = 0.0f;
    bool Realtime = false;
    Engine::Event<> EventsToInvoke;

protected:
    void Start() override;

private:
    Engine::Task<void> Invoke();
};

/// Counts its object's lifetime down in game time and removes it (to the object pool with
/// `isRecycle`); a lifetime of 0 or less never counts.
class DestroyByTime : public Engine::Behaviour {
public:
    void Init() { _timer = lifetime; }

    Engine::Event<Engine::GameObject*> DestroyEvent;
    float lifetime = 0.0f;
    bool isRecycle = false;
    Engine::Ref<Engine::Prefab> destroyEffect;

protected:
    void Start() override { Init(); }
    void OnEnable() override { Init(); }
    void Update() override;
    void OnDestroy() override;

private:
    float _timer = 0.0f;
    bool _raised = false;
};

}  // namespace Tavrick::Components
