/*
 * Runs a one-layer state machine over an AnimatorController and raises the animation events its
 * clips carry. Each Tick leads to Update, which tries transitions, advances time through Advance,
 * then tries transitions again. State changes under a controller go through EnterState, which
 * resets the time and bumps generation_, so that an Advance in progress notices and stops. Without
 * a controller the class only remembers the last state name played and whatever parameters are
 * set. Callbacks may destroy the animator, so code that goes on after them holds a Ref to itself
 * and checks it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

namespace {

// Cycles one advance may walk through; a tiny looping clip under a huge step stays cheap.
constexpr int kMaxCyclesPerAdvance = 1000;

// Text for warnings: callers that pass only an id get "#42" in place of a name.
std::string ParamLabel(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : std::string(name);
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids may be kept in statics as the game does.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    // The result may be negative, so ids are good for equality tests only and zero or less does
    // not mean invalid.
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const { return Animator::StringToHash(stateName) == shortNameHash; }
bool AnimatorStateInfo::IsTag(std::string_view tagName) const { return Animator::StringToHash(tagName) == tagHash; }

// ---- parameters -----------------------------------------------------------------------------

const Animator::Param* Animator::FindParam(int hash) const {
    for (const Param& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Finds the parameter a setter writes to. With a controller the set of parameters is fixed: an
// unknown id, or a known one of another type, logs a warning and gives null. Without one, a
// parameter is created on first use and takes the type of the latest setter. The pointer is into
// params_, so it must not be kept past the next insertion or Rebind.
Animator::Param* Animator::FindParam(int hash, AnimatorControllerParameterType type, std::string_view name,
                                     const char* op) {
    for (Param& p : params_) {
        if (p.hash != hash) continue;
        if (p.type == type) return &p;
        if (!controller_) {
            p.type = type;
            return &p;
        }
        break;
    }
    if (controller_) {
        Debug::LogWarning(std::string("Animator.") + op + ": parameter \"" + ParamLabel(hash, name) +
                              "\" does not exist on " + (gameObject() ? gameObject()->name : std::string("?")),
                          this);
        return nullptr;
    }
    params_.push_back({hash, std::string(name), type});
    return &params_.back();
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Bool, name, "SetBool")) p->b = value;
}
void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Float, name, "SetFloat")) p->f = value;
}
void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Int, name, "SetInteger")) p->i = value;
}
void Animator::SetTrigger(int id, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, name, "SetTrigger")) p->b = true;
}
// Unlike the setters this neither warns nor creates a parameter. ConsumeTriggers relies on the
// type test: it passes every condition's parameter here, and bools must keep their value.
void Animator::ResetTrigger(int id) {
    for (Param& p : params_)
        if (p.hash == id && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
}

// The getters check the id but not the type, and an unknown id reads as false or zero without a
// warning.
bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}
float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id);
    return p ? p->i : 0;
}

// ---- states ---------------------------------------------------------------------------------

float Animator::StateLength() const {
    return controller_ && state_ && state_->motion ? state_->motion->length : 0.0f;
}

bool Animator::StateLoops() const { return controller_ && state_ && state_->motion && state_->motion->isLooping; }

// The layer argument is not used, so every layer number describes the same state. The speed
// reported is the state's own, without the animator's speed. normalizedTime counts whole cycles
// too: 2.25 is a quarter into the third pass.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = controller_ ? state_ : nullptr;
    info.name = s ? s->name : freeStateName_;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash("Base Layer." + info.name);
    info.tagHash = StringToHash(s ? s->tag : std::string());
    info.normalizedTime = normalizedTime_;
    info.length = StateLength();
    info.speed = s ? s->speed : 1.0f;
    info.speedMultiplier = 1.0f;
    info.loop = StateLoops();
    return info;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    AnimatorController* c = controller_.Get();
    return layer == 0 && c && c->FindState(stateNameHash) != nullptr;
}

// Announces the end of the current state but does not clear it, so the behaviours and listeners
// still see the old state's info. The caller puts the new state in place afterwards.
void Animator::ExitState() {
    bool had = controller_ ? state_ != nullptr : !freeStateName_.empty();
    if (!had) return;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    if (const AnimatorState* s = controller_ ? state_ : nullptr)
        for (const auto& b : s->behaviours)
            if (b) b->OnStateExit(*this, info, 0);
    stateExited.Invoke(info);
}

void Animator::EnterState(const AnimatorState* state, float normalizedTime) {
    // Must come before state_ and normalizedTime_ change, or the exit callbacks would describe the
    // new state.
    ExitState();
    state_ = state;
    normalizedTime_ = std::max(normalizedTime, 0.0f);
    // Lets the next Advance raise events that lie exactly at the starting time, which its strict
    // comparison would otherwise skip.
    freshState_ = true;
    // Bumped even when the same state is entered again, which a comparison of state pointers would
    // miss.
    ++generation_;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    if (state)
        for (const auto& b : state->behaviours)
            if (b) b->OnStateEnter(*this, info, 0);
    stateEntered.Invoke(info);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        Debug::LogWarning("Animator.Play: layer " + std::to_string(layer) + " does not exist", this);
        return;
    }
    // A start time of minus infinity means "no restart": a state that is already playing is left
    // alone, and any other starts at 0. Finite negative times are raised to 0 and do restart the
    // state.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    AnimatorController* c = controller_.Get();
    if (!c) {
        // No state machine: the name is kept so the game's request can be read back.
        if (keep && freeStateName_ == stateName) return;
        ExitState();
        freeStateName_ = std::string(stateName);
        normalizedTime_ = keep ? 0.0f : std::max(normalizedTime, 0.0f);
        freshState_ = true;
        ++generation_;
        stateEntered.Invoke(GetCurrentAnimatorStateInfo());
        return;
    }
    const AnimatorState* target = c->FindState(stateName);
    if (!target) {
        Debug::LogWarning("Animator.Play: state \"" + std::string(stateName) + "\" could not be found on " +
                              (gameObject() ? gameObject()->name : std::string("?")),
                          this);
        return;
    }
    if (keep && target == state_) return;
    EnterState(target, keep ? 0.0f : normalizedTime);
}

// Needs a controller, since a hash can't be turned back into a name. Once the state is found, the
// overload above checks the layer and the start time.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    AnimatorController* c = controller_.Get();
    const AnimatorState* target = c ? c->FindState(stateNameHash) : nullptr;
    if (!target) {
        Debug::LogWarning("Animator.Play: state #" + std::to_string(stateNameHash) + " could not be found", this);
        return;
    }
    Play(target->name, layer, normalizedTime);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;
    // Cleared before Rebind, which returns early when the controller is null and would leave a
    // pointer to a state of the old one. It also means that no exit callback runs for the old
    // state.
    state_ = nullptr;
    freeStateName_.clear();
    Rebind();
}

// Resets the parameters to the controller's defaults and enters its default state. With no
// controller it only drops the parameters.
void Animator::Rebind() {
    params_.clear();
    AnimatorController* c = controller_.Get();
    if (!c) return;
    for (const AnimatorControllerParameter& p : c->parameters) {
        Param q{p.nameHash(), p.name, p.type};
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // A trigger starts unset whatever its default says, so that no transition fires on it
        // before SetTrigger.
        q.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        params_.push_back(std::move(q));
    }
    // With no current state, the EnterState below raises no exit callbacks for the state that was
    // playing.
    state_ = nullptr;
    if (const AnimatorState* s = c->DefaultState()) EnterState(s, 0.0f);
}

// ---- transitions ----------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(StringToHash(c.parameter));
        if (!p) return false;
        float v = p->type == AnimatorControllerParameterType::Float ? p->f : static_cast<float>(p->i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p->b; break;
            case AnimatorConditionMode::IfNot: ok = !p->b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) ResetTrigger(StringToHash(c.parameter));
}

// Takes at most one transition, the first that fits in list order, with those from any state ahead
// of the current state's own.
bool Animator::TryTransitions() {
    AnimatorController* c = controller_.Get();
    if (!c) return false;
    auto take = [&](const AnimatorStateTransition& t) {
        const AnimatorState* dest = c->FindState(t.destinationState);
        if (!dest) return false;
        AnimatorStateTransition copy = t;  // entering may run code that edits the controller
        ConsumeTriggers(copy);
        EnterState(dest, 0.0f);
        return true;
    };
    for (const AnimatorStateTransition& t : c->anyStateTransitions) {
        const AnimatorState* dest = c->FindState(t.destinationState);
        // Skipping the current state keeps a bool that stays true from entering the same state
        // again at every update.
        if (dest && dest != state_ && ConditionsHold(t)) return take(t);
    }
    if (!state_) return false;
    for (const AnimatorStateTransition& t : state_->transitions) {
        // normalizedTime_ keeps growing over loops, so an exit time once reached stays reached:
        // with 0.75 the transition is open at 0.8 and still at 1.2.
        if (t.hasExitTime && normalizedTime_ < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
        if (ConditionsHold(t)) return take(t);
    }
    return false;
}

// ---- time -----------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    const AnimatorState* s = controller_ ? state_ : nullptr;
    if (!s) return;
    const AnimationClip* clip = s->motion;
    float len = clip ? clip->length : 0.0f;
    bool loop = clip && clip->isLooping && len > 0.0f;
    // Callbacks may play another state or destroy the animator; either ends this advance.
    Ref<Animator> self(this);
    // Compared after each callback. Once it differs, the clip, its events and the times held here
    // belong to a state that is no longer playing.
    int generation = generation_;
    auto interrupted = [&] { return !self || generation_ != generation; };
    bool includeStart = freshState_;
    freshState_ = false;
    float prev = normalizedTime_;

    if (len <= 0.0f) {
        // A state of no length ends once, as soon as it starts.
        if (!includeStart) return;
        normalizedTime_ = 1.0f;
        if (clip)
            if (const auto events = clip->sharedEvents())
                for (const AnimationEvent& e : *events) {
                    RaiseEvent(e);
                    if (interrupted()) return;
                }
        clipEnded.Invoke(GetCurrentAnimatorStateInfo());
        return;
    }

    // Seconds become cycles: 0.1 s at animator speed 1 and state speed 2 in a 2 second clip adds
    // 0.1.
    float next = prev + seconds * speed * s->speed / len;
    // Stored before any callback runs, so callbacks read the time reached by this step, and a
    // state change they make is not overwritten afterwards.
    normalizedTime_ = next;
    if (next < prev) return;  // played backwards: time moves, nothing is raised
    // Held, not copied: a callback that edits the clip gets a new list and this one stays.
    const std::shared_ptr<const AnimationClip::EventList> held = clip->sharedEvents();
    const AnimationClip::EventList& events = held ? *held : clip->events();
    int first = static_cast<int>(std::floor(prev));
    for (int cycle = first; cycle - first <= kMaxCyclesPerAdvance; ++cycle) {
        // A clip that doesn't loop has events in cycle 0 only, though its time goes on growing
        // past 1.
        if (!loop && cycle > 0) break;
        for (const AnimationEvent& e : events) {
            float at = static_cast<float>(cycle) + e.time / len;
            // The range is open at prev and closed at next, so an event exactly on a step boundary
            // is raised by the step that reaches it and not again by the following one.
            bool inside = (at > prev || (includeStart && at >= prev)) && at <= next;
            if (!inside) continue;
            RaiseEvent(e);
            if (interrupted()) return;
        }
        float end = static_cast<float>(cycle + 1);
        if (end > next) break;
        // An end already reached is not reported twice: a step from exactly 1.0 does not raise the
        // end of cycle 0.
        if (end > prev) {
            AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
            // Reports the moment of the end, not the later time the step has reached, so each loop
            // passed in a long step gives its own whole number.
            info.normalizedTime = end;
            clipEnded.Invoke(info);
            if (interrupted()) return;
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    Ref<Animator> self(this);
    // Tried first so that parameters set since the last update act before time moves.
    TryTransitions();
    if (!self) return;
    Advance(deltaTime);
    if (!self) return;
    // Tried again so that an exit time reached just now is taken in this update. The new state
    // starts at 0, and the time past the exit point is not carried over.
    TryTransitions();
}

void Animator::Tick(bool fixedStep) {
    // AnimatePhysics animators move in fixed steps only, the other modes in the other ticks only,
    // so calling Tick for both kinds of step doesn't advance one twice.
    if ((updateMode == AnimatorUpdateMode::AnimatePhysics) != fixedStep) return;
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

// ---- events ---------------------------------------------------------------------------------

void Animator::RaiseEvent(std::string_view functionName, std::string_view stringParameter) {
    AnimationEvent e;
    e.functionName = std::string(functionName);
    e.stringParameter = std::string(stringParameter);
    RaiseEvent(e);
}

// Tells the animationEvent listeners first, then every component on the object that implements
// IAnimationEventReceiver. An exception from a receiver is logged and the others still get the
// event.
void Animator::RaiseEvent(const AnimationEvent& e) {
    Ref<Animator> self(this);
    animationEvent.Invoke(e);
    if (!self || !gameObject()) return;
    // Snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : gameObject()->Components())
        if (dynamic_cast<IAnimationEventReceiver*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // An earlier receiver may have destroyed this one since the snapshot was taken.
        if (!c) continue;
        try {
            dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e);
        } catch (const std::exception& ex) {
            Debug::LogException("Animator: animation event " + e.functionName + " on " + c->TypeName() + ": " + ex.what(), c);
        } catch (...) {
            Debug::LogException("Animator: animation event " + e.functionName + " on " + c->TypeName() + " threw", c);
        }
    }
}

void Animator::OnEnable() {
    RenderSystem::Get().AddAnimator(this);
    // A state kept from before the animator was disabled goes on where it stopped; the default
    // state is entered only when there is none.
    if (controller_ && !state_)
        if (const AnimatorState* s = controller_->DefaultState()) EnterState(s, 0.0f);
}

void Animator::OnDisable() { RenderSystem::Get().RemoveAnimator(this); }

}  // namespace Engine
