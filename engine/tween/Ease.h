#pragma once

#include <cstdint>

namespace Engine {

/// The named easing curves. Each maps the elapsed share of a tween (0..1) to the share of the
/// change applied; the back and elastic curves overshoot below 0 or above 1.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Easing {
    /// Easing of a tween that names none.
    static constexpr Ease TweenDefault = Ease::OutQuad;
    /// Easing of a sequence's own timeline when none is named.
    static constexpr Ease SequenceDefault = Ease::Linear;

    /// The curve's value at `t` (clamped to 0..1); 0 at 0 and 1 at 1 for every curve.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
