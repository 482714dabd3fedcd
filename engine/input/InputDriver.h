#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// The raw state of the input devices at the start of a frame, as a driver sees it. The input
/// facility turns consecutive frames into phases and presses.
struct InputFrame {
    struct Finger {
        int fingerId = 0;
        Vector2 position;
        /// The system took the touch away (an incoming call, a gesture); it ends as cancelled.
        bool canceled = false;
    };

    bool touchSupported = false;
    /// Fingers on the screen now; a finger that is gone ended.
    std::vector<Finger> fingers;
    bool mousePresent = true;
    Vector3 mousePosition;
    /// Left, right, middle.
    std::array<bool, 3> mouseButtons{};
    /// Wheel movement since the previous frame (y: away from the user is positive).
    Vector2 mouseScrollDelta;
    bool keyboardPresent = true;
    /// Keys held now.
    std::vector<KeyCode> keys;
    /// Characters typed since the previous frame ('\b' for backspace, '\n' for return).
    std::string inputString;
    /// Device acceleration in g.
    Vector3 acceleration;
};

/// What feeds the input facility: tests and the scripted player (through `SimulatedInput`)
/// and, later, a window. Called once per frame, at the engine's input phase.
class IInputDriver {
public:
    virtual ~IInputDriver() = default;
    /// Fills `frame` (which holds the previous frame's report) with the state for this frame.
    virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace Engine
