/*
 * Declares the family of blockers that tutorial code can drive through one base type, without
 * knowing what sort of interaction is being switched. Each concrete class overrides the same pair
 * of calls; all but one act on a single engine component, and the last passes the calls on as
 * events. The engine types are only forward declared, so code that includes this needs no UI or
 * physics headers.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class CanvasGroup;
class Collider;
class Graphic;
class PhysicsRaycaster;
class Selectable;
}  // namespace Engine

namespace Tavrick::Tutorial {

/// Switches one kind of interaction of its object off (`Activate`) and on (`Deactivate`).
class BaseTutorialBlocker : public Engine::Behaviour {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class TutorialButtonBlocker : public BaseTutorialBlocker {
public:
    // May stay empty: `Awake` then tries to fill it, and if that fails too both calls are no-ops.
    Engine::Ref<Engine::Selectable> _button;
    void Activate() override;
    void Deactivate() override;

protected:
    void Awake() override;
};

}  // namespace Tavrick::Tutorial

namespace Tavrick::Tutorial::Components {

class TutorialCanvasGroupBlocker : public BaseTutorialBlocker {
public:
    Engine::Ref<Engine::CanvasGroup> _group;
    void Activate() override;
    /// Also makes the group interactable, which `Activate` never changed.
    void Deactivate() override;

protected:
    void Awake() override;
};

class TutorialColliderBlocker : public BaseTutorialBlocker {
public:
    Engine::Ref<Engine::Collider> _collider;
    void Activate() override;
    void Deactivate() override;

protected:
    void Awake() override;
};

class TutorialGraphicBlocker : public BaseTutorialBlocker {
public:
    Engine::Ref<Engine::Graphic> _graphic;
    void Activate() override;
    void Deactivate() override;

protected:
    void Awake() override;
};

class TutorialPhysicsRaycasterBlocker : public BaseTutorialBlocker {
public:
    Engine::Ref<Engine::PhysicsRaycaster> _raycaster;
    void Activate() override;
    void Deactivate() override;

protected:
    void Awake() override;
};

// For objects that no single component switch can lock: it holds no state and changes nothing
// itself, so the effect is whatever the subscribers do. Repeated calls raise the event again each
// time.
class TutorialCustomBlocker : public BaseTutorialBlocker {
public:
    Engine::Event<> OnLockObject;
    Engine::Event<> OnUnlockObject;
    void Activate() override { OnLockObject.Invoke(); }
    void Deactivate() override { OnUnlockObject.Invoke(); }
};

}  // namespace Tavrick::Tutorial::Components
