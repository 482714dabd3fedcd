#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Animator;
struct AnimatorStateInfo;

/// A call that an animation makes at a point of its clip: the function name names what the
/// receivers on the animator's object should do.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    /// Seconds into the clip.
    float time = 0.0f;
};

/// A clip as the state machine needs it: a length, whether it loops, and its events.
class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping = false);

    /// Seconds; 0 or less is a clip that ends as soon as it starts.
    float length = 1.0f;
    bool isLooping = false;
    float frameRate = 60.0f;
    using EventList = std::vector<AnimationEvent>;
    /// In time order.
    const EventList& events() const { return events_ ? *events_ : NoEvents(); }
    /// The list as it stands, shared: an event added later makes a new list and leaves this
    /// one whole, so an animator raises events from it by reference while callbacks edit the clip.
    std::shared_ptr<const EventList> sharedEvents() const { return events_; }
    void AddEvent(AnimationEvent e);
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});

private:
    static const EventList& NoEvents();
    std::shared_ptr<const EventList> events_;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash() const;
};

/// `If` / `IfNot` test a bool or trigger; the rest compare a float or int with `threshold`.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

/// A move to another state, taken at once (no blending) when every condition holds and, with
/// `hasExitTime`, once the state's normalised time reached `exitTime`. Triggers that a taken
/// transition tests are consumed.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorStateTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                                  float threshold = 0.0f);
    AnimatorStateTransition& AtExitTime(float normalizedTime = 1.0f);
};

/// Script attached to states: told when an animator enters or leaves them. Shared by every
/// animator that uses the controller, so it keeps no per-animator state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

struct AnimatorState {
    std::string name;
    std::string tag;
    /// The clip the state plays; owned by the controller. Null: a state of no length.
    AnimationClip* motion = nullptr;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    AnimatorStateTransition& AddTransition(std::string destination);
    template <class T, class... Args>
    T* AddStateMachineBehaviour(Args&&... args) {
        auto b = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = b.get();
        behaviours.push_back(std::move(b));
        return raw;
    }
};

/// An animator's state machine (one layer): parameters with defaults, states with their clips
/// and transitions, transitions from any state, and the state it starts in (the first added
/// unless set). An asset: many animators may share one; it must outlive them.
class AnimatorController : public Object {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) { name = std::move(controllerName); }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::string defaultState;

    AnimatorController& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddTrigger(std::string name);

    /// A clip owned by the controller.
    AnimationClip* AddClip(std::string name, float length, bool loop = false);
    /// A state playing `clip` (which the controller should own or outlive); a name used
    /// before replaces nothing and returns the existing state.
    AnimatorState& AddState(std::string name, AnimationClip* clip = nullptr);
    /// A state with a clip of its own of that length, named after the state.
    AnimatorState& AddState(std::string name, float clipLength, bool loop = false);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);

    const std::deque<AnimatorState>& states() const { return states_; }
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* FindState(int nameHash) const;
    const AnimatorControllerParameter* FindParameter(int nameHash) const;
    /// The clips of all states, each once.
    std::vector<AnimationClip*> animationClips() const;
    const AnimatorState* DefaultState() const;

private:
    std::deque<AnimatorState> states_;  // stable addresses: animators point at their state
    std::vector<std::unique_ptr<AnimationClip>> clips_;
};

}  // namespace Engine
