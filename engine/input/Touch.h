#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger on the screen during the current frame. Positions are in screen pixels from the
/// bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Where the finger first touched down.
    Vector2 rawPosition;
    /// Movement since the previous frame (zero in the frame the touch began).
    Vector2 deltaPosition;
    /// Seconds since the previous report of this touch.
    float deltaTime = 0.0f;
    int tapCount = 1;
};

}  // namespace Engine
