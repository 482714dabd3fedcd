#pragma once

// How a property tween reads and writes its value. Internal to the tween library; the
// templates of Tweens.h build on it.

#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/Math.h"

namespace Engine::detail {

/// `progress` is the eased share of the change and may overshoot 0..1 (back and elastic
/// curves). The library calls these only while the tween's target is alive.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    /// A plugin is made with every property tween and dropped with it: the memory of a dropped
    /// one is kept for the next plugin of the same size, so tweening in a steady rhythm (a bar
    /// tweened at every change) allocates nothing. Main thread only, as every tween.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    /// Reads the start value; runs once, when the tween starts (after its delay).
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;
};

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// Whole numbers round to the nearest on the way.
inline int TweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
}

/// A value read from `get` when the tween starts and written through `set` as it plays.
template <class T, class Get, class Set>
class PropertyPlugin final : public TweenPlugin {
public:
    PropertyPlugin(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin() override { from_ = get_(); }
    void Apply(float progress) override { set_(TweenLerp(from_, to_, progress)); }

private:
    Get get_;
    Set set_;
    T from_{};
    T to_;
};

/// A value between two given ends, handed to `set` as it plays.
template <class T, class Set>
class RangePlugin final : public TweenPlugin {
public:
    RangePlugin(T from, T to, Set set) : set_(std::move(set)), from_(from), to_(to) {}
    void Begin() override {}
    void Apply(float progress) override {
        if (set_) set_(TweenLerp(from_, to_, progress));
    }

private:
    Set set_;
    T from_;
    T to_;
};

}  // namespace Engine::detail
