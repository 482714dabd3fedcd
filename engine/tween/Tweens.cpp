/*
 * Builds tweens for transforms, plain numbers and delayed calls, and finds running ones again to
 * kill or count them. A factory wraps what it needs in a plugin and passes it through
 * CreateTweener to the one TweenManager, which keeps the record; the caller gets back a handle. No
 * start value is read from a target here: a plugin does that in Begin, when the tween starts, then
 * writes through Apply.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

using detail::TweenKind;
using detail::TweenManager;
using detail::TweenPlugin;

// Spherical interpolation that keeps going past 0..1, for the overshooting curves.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // A quaternion and its negation are the same rotation, so a negative dot means the other sign
    // of b is nearer. Flipping b there gives the shorter arc.
    float d = Quaternion::Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near d = 1 the sine below approaches 0 and the weights would divide by it; rounding may even
    // push d above 1, where acos gives NaN. This branch takes both cases.
    if (d > 0.9995f) {  // nearly the same: a straight blend, normalised
        float wa = 1 - t, wb = t;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    // The weights stay on the arc for t outside 0..1: with theta at 90 degrees, t = 1.5 gives wa =
    // sin(-45) = -0.71 and wb = sin(135) = 0.71, which is 45 degrees past b.
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Blends one quaternion into another. `local_` picks the space for both the read in Begin and the
// write in Apply, and `to_` must be given in that same space.
class RotationPlugin final : public TweenPlugin {
public:
    RotationPlugin(Transform* target, Quaternion to, bool local) : target_(target), to_(to), local_(local) {}
    void Begin() override { from_ = local_ ? target_->localRotation() : target_->rotation(); }
    void Apply(float progress) override {
        Quaternion q = SlerpUnclamped(from_, to_, progress);
        if (local_)
            target_->SetLocalRotation(q);
        else
            target_->SetRotation(q);
    }

private:
    Transform* target_;
    Quaternion from_;
    Quaternion to_;
    bool local_;
};

class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(Transform* target, Vector3 to, float power, int jumps)
        : target_(target), to_(to), power_(power), jumps_(jumps) {}
    void Begin() override { from_ = target_->position(); }
    void Apply(float progress) override {
        // Unclamped, so an overshooting ease carries the base line past the end, while the hop
        // below is clamped and adds no height there.
        Vector3 p = Vector3::LerpUnclamped(from_, to_, progress);
        // Each hop is a parabola of the given height over its share of the way.
        float hop = std::fmod(Mathf::Clamp01(progress) * static_cast<float>(jumps_), 1.0f);
        // 4h(1 - h) peaks at 1 for h = 0.5. With two jumps, progress 0.25 gives hop 0.5 and full
        // height, 0.5 gives hop 0, a landing, and 1 adds nothing to `to_`.
        p.y += power_ * 4.0f * hop * (1.0f - hop);
        target_->SetPosition(p);
    }

private:
    Transform* target_;
    Vector3 from_;
    Vector3 to_;
    float power_;
    int jumps_;
};

}  // namespace

namespace detail {

Tween CreateTweener(std::unique_ptr<TweenPlugin> plugin, Object* target, float duration, const char* what) {
    // The negated >= also catches NaN, which fails the comparison; the second test catches
    // infinity.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        Debug::LogWarning(std::string(what) + ": " + std::to_string(duration) +
                          " is not a valid duration; using 0");
        duration = 0;
    }
    return Tween(TweenManager::Get().Create(TweenKind::Tweener, duration, std::move(plugin), target));
}

bool CheckTarget(const void* target, const char* what) {
    if (target) return true;
    Debug::LogError(std::string(what) + ": target is null");
    return false;
}

}  // namespace detail

namespace Tweens {

Tween Move(Transform* target, Vector3 endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); },
        endValue, duration, "Tweens.Move");
}

Tween LocalMove(Transform* target, Vector3 endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->localPosition(); },
        [target](Vector3 v) { target->SetLocalPosition(v); }, endValue, duration, "Tweens.LocalMove");
}

Tween Rotate(Transform* target, Vector3 endEuler, float duration) {
    if (!detail::CheckTarget(target, "Tweens.Rotate")) return {};
    return detail::CreateTweener(std::make_unique<RotationPlugin>(target, Quaternion::Euler(endEuler), false),
                                 target, duration, "Tweens.Rotate");
}

Tween LocalRotate(Transform* target, Vector3 endEuler, float duration) {
    if (!detail::CheckTarget(target, "Tweens.LocalRotate")) return {};
    return detail::CreateTweener(std::make_unique<RotationPlugin>(target, Quaternion::Euler(endEuler), true),
                                 target, duration, "Tweens.LocalRotate");
}

Tween Scale(Transform* target, Vector3 endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->localScale(); }, [target](Vector3 v) { target->SetLocalScale(v); },
        endValue, duration, "Tweens.Scale");
}

Tween Scale(Transform* target, float endValue, float duration) {
    return Scale(target, Vector3{endValue, endValue, endValue}, duration);
}

Tween Jump(Transform* target, Vector3 endValue, float jumpPower, int jumps, float duration) {
    if (!detail::CheckTarget(target, "Tweens.Jump")) return {};
    // With 0 the hop would stay at 0 and the path be straight; a negative count would make hop
    // negative and turn the arcs downward for a positive power.
    if (jumps < 1) {
        Debug::LogWarning("Tweens.Jump: " + std::to_string(jumps) + " jumps; using 1");
        jumps = 1;
    }
    return detail::CreateTweener(std::make_unique<JumpPlugin>(target, endValue, jumpPower, jumps), target,
                                 duration, "Tweens.Jump");
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    using Plugin = detail::RangePlugin<float, std::function<void(float)>>;
    // Without a target, no object's death ends this tween. An empty `onValue` is allowed:
    // RangePlugin tests it before each call.
    return detail::CreateTweener(std::make_unique<Plugin>(from, to, std::move(onValue)), nullptr, duration,
                                 "Tweens.Float");
}

Tween Int(int from, int to, float duration, std::function<void(int)> onValue) {
    using Plugin = detail::RangePlugin<int, std::function<void(int)>>;
    return detail::CreateTweener(std::make_unique<Plugin>(from, to, std::move(onValue)), nullptr, duration,
                                 "Tweens.Int");
}

Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    if (!callback) {
        Debug::LogWarning("Tweens.DelayedCall: no callback");
        return {};
    }
    // A tweener with no plugin and no length: the delay is the whole wait, and completion fires
    // the callback.
    Tween call(TweenManager::Get().Create(TweenKind::Tweener, 0, nullptr, nullptr));
    return call.SetDelay(delay).SetUpdate(unscaled).OnComplete(std::move(callback));
}

Sequence NewSequence() {
    return Sequence(TweenManager::Get().Create(TweenKind::Sequence, 0, nullptr, nullptr));
}

int Kill(std::string_view id, bool complete) {
    // Records that were given no id hold an empty string, so an empty id would match all of them.
    if (id.empty()) {
        Debug::LogWarning("Tweens.Kill: empty id");
        return 0;
    }
    return TweenManager::Get().KillWhere([id](const detail::TweenRecord& r) { return r.id == id; }, complete);
}

int Kill(const Object* target, bool complete) {
    if (!target) {
        Debug::LogWarning("Tweens.Kill: target is null");
        return 0;
    }
    return TweenManager::Get().KillWhere(
        [target](const detail::TweenRecord& r) { return r.hasTarget && r.target.Get() == target; }, complete);
}

int KillAll(bool complete) {
    return TweenManager::Get().KillWhere([](const detail::TweenRecord&) { return true; }, complete);
}

int ActiveCount() {
    return TweenManager::Get().ActiveCount();
}

}  // namespace Tweens

}  // namespace Engine
