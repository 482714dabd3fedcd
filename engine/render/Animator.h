#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimatorController.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

/// Where an animator stands in its current state.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// Cycles played: 0..1 over the clip, past 1 for a clip that ended or looped.
    float normalizedTime = 0.0f;
    /// Seconds of the clip.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tagName) const;
};

/// Components on an animator's object that take its animation events implement this; the
/// event's function name says what to do.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

/// Plays an `AnimatorController`: parameters the game sets, one current state whose clip time
/// advances with the frames (scaled, unscaled or in the fixed step, times `speed`), transitions
/// taken when their conditions hold, clip events and clip ends raised as time passes them.
/// Without a controller the animator still keeps whatever parameters and state the game sets,
/// so that state can be read back; nothing advances then.
class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
    /// Takes a controller: parameters go back to its defaults and its default state starts.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Parameters. With a controller, a name it does not declare (or of another type) logs a
    // warning and changes nothing; without one, parameters appear as they are set.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    /// A trigger stays set until a transition consumes it or `ResetTrigger`.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    /// Whether a trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const { return GetBool(name); }
    int parameterCount() const { return static_cast<int>(params_.size()); }

    /// Goes to a state. `normalizedTime` starts it there; left out, a state that is already
    /// current keeps its time and another starts at 0. An unknown state logs a warning and
    /// changes nothing (without a controller any name is taken). Layer 0 is the only layer.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    bool HasState(int layer, int stateNameHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    /// Advances by `deltaTime` seconds (times `speed`) now, as a frame would.
    void Update(float deltaTime);
    using Behaviour::Update;
    /// Back to the controller's defaults and default state.
    void Rebind();

    /// Raises an animation event now, as a clip would: to `animationEvent` subscribers and to
    /// every `IAnimationEventReceiver` on this object. Tests and scripts use it.
    void RaiseEvent(std::string_view functionName, std::string_view stringParameter = {});
    void RaiseEvent(const AnimationEvent& e);

    Event<const AnimationEvent&> animationEvent;
    /// A clip played to its end (every cycle of a looping one).
    Event<const AnimatorStateInfo&> clipEnded;
    Event<const AnimatorStateInfo&> stateEntered;
    Event<const AnimatorStateInfo&> stateExited;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    struct Param {
        int hash;
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    Param* FindParam(int hash, AnimatorControllerParameterType type, std::string_view name, const char* op);
    const Param* FindParam(int hash) const;
    void SetBool(int id, bool value, std::string_view name);
    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void SetTrigger(int id, std::string_view name);
    void EnterState(const AnimatorState* state, float normalizedTime);
    void ExitState();
    bool TryTransitions();
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void Advance(float seconds);
    float StateLength() const;
    bool StateLoops() const;
    void Tick(bool fixedStep);

    Ref<AnimatorController> controller_;
    std::vector<Param> params_;
    const AnimatorState* state_ = nullptr;  // owned by the controller
    std::string freeStateName_;             // the state played without a controller
    float normalizedTime_ = 0.0f;
    bool freshState_ = false;  // the next advance includes the state's start (events at 0)
    int generation_ = 0;       // bumped on every state entry
};

}  // namespace Engine
