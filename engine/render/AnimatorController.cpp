/*
 * Builds the data an animator plays: states, the clips they use, the transitions between them and
 * the parameters with their defaults. Setup calls append to the controller and hand back a
 * reference or pointer, so that more settings can be chained on the new item. Lookups then walk
 * these lists from the front by name or hash, so the earliest match wins.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace Engine {

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : length(clipLength), isLooping(looping) {
    name = std::move(clipName);
}

// Works on a copy of the list and swaps it in at the end, because `sharedEvents` may have handed
// the old list to a reader that is still walking it.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto list = events_ ? std::make_shared<EventList>(*events_) : std::make_shared<EventList>();
    // `upper_bound` finds the first event later than `e.time`, which keeps the list sorted and
    // leaves events of equal time in the order they were added: with events at 0.2 and 0.5,
    // another at 0.2 goes to index 1. The place must be found before `e` is moved from.
    auto at = std::upper_bound(list->begin(), list->end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    list->insert(at, std::move(e));
    events_ = std::move(list);
}

// `events_` stays null until the first event is added; the static list gives `events()` something
// to refer to until then.
const AnimationClip::EventList& AnimationClip::NoEvents() {
    static const EventList none;
    return none;
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    e.stringParameter = std::move(stringParameter);
    AddEvent(std::move(e));
}

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

AnimatorStateTransition& AnimatorStateTransition::When(std::string parameter, AnimatorConditionMode mode,
                                                       float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

// The reference points into a vector, so the next `AddTransition` on this state may invalidate it.
// Finish chaining `When` and `AtExitTime` before adding another.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    transitions.push_back(std::move(t));
    return transitions.back();
}

// Names are not checked for duplicates: a second parameter of the same name is stored, but
// `FindParameter` keeps returning the first.
AnimatorController& AnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// Relies on `AddParameter` appending, so that `parameters.back()` is the new entry whose default
// is set here.
AnimatorController& AnimatorController::AddBool(std::string paramName, bool defaultValue) {
    AddParameter(std::move(paramName), AnimatorControllerParameterType::Bool);
    parameters.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string paramName, float defaultValue) {
    AddParameter(std::move(paramName), AnimatorControllerParameterType::Float);
    parameters.back().defaultFloat = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string paramName, int defaultValue) {
    AddParameter(std::move(paramName), AnimatorControllerParameterType::Int);
    parameters.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string paramName) {
    return AddParameter(std::move(paramName), AnimatorControllerParameterType::Trigger);
}

// Each clip has its own allocation, so the returned pointer stays valid when `clips_` grows.
AnimationClip* AnimatorController::AddClip(std::string clipName, float length, bool loop) {
    clips_.push_back(std::make_unique<AnimationClip>(std::move(clipName), length, loop));
    return clips_.back().get();
}

// For a name already in use `clip` is ignored and the existing state keeps its motion. Appending
// to a deque leaves references to earlier states valid.
AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClip* clip) {
    for (AnimatorState& s : states_)
        if (s.name == stateName) return s;
    AnimatorState s;
    s.name = std::move(stateName);
    s.motion = clip;
    states_.push_back(std::move(s));
    return states_.back();
}

AnimatorState& AnimatorController::AddState(std::string stateName, float clipLength, bool loop) {
    AnimationClip* clip = AddClip(stateName, clipLength, loop);
    return AddState(std::move(stateName), clip);
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Hashes are computed anew for each state compared, so a renamed state is found under its new name
// at once.
const AnimatorState* AnimatorController::FindState(int nameHash) const {
    for (const AnimatorState& s : states_)
        if (Animator::StringToHash(s.name) == nameHash) return &s;
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const {
    for (const AnimatorControllerParameter& p : parameters)
        if (p.nameHash() == nameHash) return &p;
    return nullptr;
}

// Lists clips in the order states first use them: states playing A, B, A give A, B. A state
// without a motion adds nothing, and a clip that no state plays is left out.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (const AnimatorState& s : states_)
        if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
    return out;
}

// A `defaultState` that names no existing state falls back to the first one added; null means the
// controller has no states.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return states_.empty() ? nullptr : &states_.front();
}

}  // namespace Engine
