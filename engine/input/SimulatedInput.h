#pragma once

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"

namespace Engine {

/// A scriptable input device: tests and the scripted player press, move and release through
/// it, and each engine frame reports the state it holds. A press made between two frames shows
/// in the next frame; a "tap" or "click" holds for exactly one frame and then releases itself.
class SimulatedInput : public IInputDriver {
public:
    void Poll(InputFrame& frame) override;

    // Touches, by finger id. A finger that goes down again while down is moved instead.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    /// Down in the next frame, up in the one after.
    void Tap(int fingerId, Vector2 position);

    void SetMousePosition(Vector3 position);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    /// Moves there, then holds `button` for exactly one frame.
    void Click(Vector2 position, int button = 0);
    /// Turns the wheel by `delta` in the next frame only.
    void Scroll(Vector2 delta);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Holds the key for exactly one frame.
    void TapKey(KeyCode key);
    /// Characters reported as typed in the next frame.
    void Type(std::string text);

    void SetAcceleration(Vector3 acceleration);
    void SetTouchSupported(bool supported);
    void SetMousePresent(bool present);
    void SetKeyboardPresent(bool present);

    /// Releases everything and forgets every setting.
    void Reset();

private:
    // The state, with the input facility hooked into the frame so the change is reported.
    InputFrame& Edit();
    InputFrame state_;
    // Released after the next report.
    std::vector<int> tapFingers_;
    std::vector<int> clickButtons_;
    std::vector<KeyCode> tapKeys_;
    std::vector<int> cancelFingers_;
};

}  // namespace Engine
