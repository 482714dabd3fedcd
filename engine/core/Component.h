#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/core/Object.h"

namespace Engine {

struct Collision;
class Collider;
class RoutineState;

/// A part of a game object. Owned by its object; destroyed with it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Called once, right after the component joined its object, before Awake.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class World;
    template <class>
    friend class ComponentCastTable;
    GameObject* gameObject_ = nullptr;
    bool dead_ = false;  // destroyed; leaves its object at the end of the frame
    uint32_t classIndex_ = 0;  // of its concrete class (ComponentCast.h), given when it joins an object
};

/// A component with an enabled flag and the lifecycle the engine drives. The virtuals are
/// called by the engine only, in the order its frame code documents.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy, with Awake done.
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle, in engine order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}

    // Physics callbacks, from the physics step.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    /// A particle of `other`'s emitter struck this object (or this emitter struck `other`).
    virtual void OnParticleCollision(GameObject& other) {}

    /// Starts a routine bound to this behaviour: its first step runs now; it stops when the
    /// behaviour is disabled or destroyed. Returns null when the behaviour is inactive (the
    /// routine does not run), as the usual engines refuse it.
    RoutineState* StartCoroutine(Task<void> routine, std::string_view methodName = {});
    void StopCoroutine(RoutineState* routine);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    bool HasStarted() const { return started_; }

private:
    friend class World;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable called and OnDisable not yet
    bool pendingStart_ = false;  // queued in the start list
    int updateIndex_ = -1;       // slot in the update list
    int routineCount_ = 0;       // routines bound to this behaviour
};

}  // namespace Engine
