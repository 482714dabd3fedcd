#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace Engine {

class Material;
class Object;
class Transform;

namespace detail {
/// Registers a property tween; a null `target` makes a free tween. A negative or non-finite
/// duration logs a warning and reads 0.
Tween CreateTweener(std::unique_ptr<TweenPlugin> plugin, Object* target, float duration, const char* what);
/// Logs "<what>: target is null" and returns false for a null target.
bool CheckTarget(const void* target, const char* what);
/// A property tween on a target that must not be null.
template <class T, class Get, class Set>
Tween TargetTween(Object* target, Get get, Set set, T endValue, float duration, const char* what) {
    if (!CheckTarget(target, what)) return {};
    return CreateTweener(
        std::make_unique<PropertyPlugin<T, Get, Set>>(std::move(get), std::move(set), endValue), target,
        duration, what);
}
}  // namespace detail

/// Creating tweens, and finding them again. Every tween starts playing at the next step of its
/// clock (the frame by default, scaled time, easing `Easing::TweenDefault`), reads its start
/// value when it starts (after its delay), and is discarded when complete. A tween on an
/// engine object dies quietly with that object. A null target logs an error and gives an empty
/// handle, on which every call does nothing.
namespace Tweens {

/// World position.
Tween Move(Transform* target, Vector3 endValue, float duration);
/// Position relative to the parent.
Tween LocalMove(Transform* target, Vector3 endValue, float duration);
/// World rotation to Euler angles in degrees, the shortest way.
Tween Rotate(Transform* target, Vector3 endEuler, float duration);
/// Local rotation to Euler angles in degrees, the shortest way.
Tween LocalRotate(Transform* target, Vector3 endEuler, float duration);
/// Local scale.
Tween Scale(Transform* target, Vector3 endValue, float duration);
Tween Scale(Transform* target, float endValue, float duration);
/// World position along `jumps` hops of `jumpPower` height (along world up) ending at `endValue`.
Tween Jump(Transform* target, Vector3 endValue, float jumpPower, int jumps, float duration);

/// A number from `from` to `to`, handed to `onValue` on every step.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
/// A whole number from `from` to `to` (rounded to the nearest on the way), handed to `onValue`.
Tween Int(int from, int to, float duration, std::function<void(int)> onValue);

/// Any property: `get()` gives the start value (of type float, int, Vector2, Vector3 or Color),
/// `set(value)` writes it. With a `target` the tween dies with that object (and the accessors
/// may use it freely); without one it lives until it ends.
template <class T, class Get, class Set>
Tween To(Object* target, Get get, Set set, T endValue, float duration) {
    return detail::CreateTweener(
        std::make_unique<detail::PropertyPlugin<T, Get, Set>>(std::move(get), std::move(set), endValue),
        target, duration, "Tweens.To");
}

/// The main colour of a material (UI tweens are in TweensUI.h).
Tween Color(Material* target, Engine::Color endValue, float duration);

/// Calls `callback` after `delay` seconds (unscaled: ignoring the time scale). The callback is
/// the call's OnComplete.
Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

/// An empty sequence, playing from the next step (pause it to build it over several frames).
Sequence NewSequence();

/// Ends the top-level tweens with that id or that target (children of sequences end with their
/// sequence). With `complete` each first jumps to its end and runs its callbacks. Returns how
/// many ended.
int Kill(std::string_view id, bool complete = false);
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);

/// Top-level tweens and sequences alive now.
int ActiveCount();

}  // namespace Tweens

}  // namespace Engine
