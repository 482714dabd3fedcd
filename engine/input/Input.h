#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class SimulatedInput;

/// The state of touch, mouse, keyboard and accelerometer for the current frame. Once per frame,
/// at the engine's input phase, the driver reports the devices and the facility derives touch
/// phases, presses and releases; every reading then holds for the whole frame.
///
/// Without a driver of its own the facility reads the process-wide `Simulated()` input, so a
/// test can press and move without wiring anything. The state is cleared on `Engine::Reset`.
class Input {
public:
    /// Replaces the driver (null: back to `Simulated()`). The driver is not owned and must
    /// outlive its use or be replaced first.
    static void SetDriver(IInputDriver* driver);
    static IInputDriver* driver();
    /// The built-in driver for tests and the scripted player.
    static SimulatedInput& Simulated();

    // --- touch -------------------------------------------------------------------------------
    static bool touchSupported();
    static int touchCount();
    /// The touch at `index` this frame; an index out of range logs an error and answers a
    /// default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// While on (the default), the first touch also reads as the left mouse button at its
    /// position, as phone builds of the usual engines do, so mouse-only code works on a phone.
    static inline bool simulateMouseWithTouches = true;

    // --- mouse -------------------------------------------------------------------------------
    static bool mousePresent();
    static Vector3 mousePosition();
    /// 0 left, 1 right, 2 middle. Held this frame.
    static bool GetMouseButton(int button);
    /// Went down during this frame.
    static bool GetMouseButtonDown(int button);
    /// Went up during this frame.
    static bool GetMouseButtonUp(int button);
    /// The wheel's movement in this frame (zero without a mouse).
    static Vector2 mouseScrollDelta();

    // --- keyboard ----------------------------------------------------------------------------
    /// False when the device has no keyboard; every key then reads as up.
    static bool keyboardPresent();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    /// Characters typed during this frame.
    static const std::string& inputString();

    // --- axes and sensors --------------------------------------------------------------------
    /// "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels × 0.1 (the usual
    /// sensitivity); with a touch standing in for the mouse, the touch's movement. Another name
    /// logs an error once and reads 0.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }
    static Vector3 acceleration();

    /// Takes this frame's report from the driver now. The engine calls it at its input phase;
    /// call it directly only outside a frame.
    static void Update();
};

}  // namespace Engine
