/*
 * Holds one editable input state that callers change between frames and that `Poll` copies out
 * once per frame. The setters reach the state through `Edit`, which first ensures the input hook,
 * and held keys, buttons and fingers stay in it until released. Taps, clicks and cancellations
 * also queue an id, and `Poll` works off those queues after the copy, so such a press is reported
 * once and is gone from the following report. A plain down and up between two polls cancel out and
 * are never reported.
 */
#include "engine/input/SimulatedInput.h"

#include <algorithm>

namespace Engine {

namespace detail {
void EnsureInputHook();  // Input.cpp
}  // namespace detail

namespace {

// The pointer goes into the `fingers` vector, so it holds only until a finger is added or erased.
InputFrame::Finger* FindFinger(InputFrame& state, int fingerId) {
    for (auto& f : state.fingers)
        if (f.fingerId == fingerId) return &f;
    return nullptr;
}

template <class T>
void RemoveValue(std::vector<T>& v, const T& value) {
    std::erase(v, value);
}

}  // namespace

InputFrame& SimulatedInput::Edit() {
    detail::EnsureInputHook();
    return state_;
}

void SimulatedInput::Poll(InputFrame& frame) {
    // The copy must come before the releases below, otherwise a tap made since the last poll would
    // be removed unseen.
    frame = state_;
    // One-frame presses and typed text are reported once; the state after this report has them
    // released, so the next frame sees the release.
    state_.inputString.clear();
    state_.mouseScrollDelta = {};
    for (int id : tapFingers_) TouchUp(id);
    tapFingers_.clear();
    // A cancelled finger stays in the list for one report so that its `canceled` flag can be read,
    // and leaves only now.
    for (int id : cancelFingers_) std::erase_if(state_.fingers, [id](const InputFrame::Finger& f) { return f.fingerId == id; });
    cancelFingers_.clear();
    for (int b : clickButtons_) MouseUp(b);
    clickButtons_.clear();
    for (KeyCode k : tapKeys_) KeyUp(k);
    tapKeys_.clear();
}

void SimulatedInput::TouchDown(int fingerId, Vector2 position) {
    // Keeps ids unique: a second down with the same id moves the finger instead of adding another.
    if (InputFrame::Finger* f = FindFinger(Edit(), fingerId)) {
        f->position = position;
        return;
    }
    Edit().fingers.push_back({fingerId, position, false});
}

void SimulatedInput::TouchMove(int fingerId, Vector2 position) {
    if (InputFrame::Finger* f = FindFinger(Edit(), fingerId)) f->position = position;
}

void SimulatedInput::TouchUp(int fingerId) {
    std::erase_if(Edit().fingers, [fingerId](const InputFrame::Finger& f) { return f.fingerId == fingerId; });
}

void SimulatedInput::TouchCancel(int fingerId) {
    if (InputFrame::Finger* f = FindFinger(Edit(), fingerId)) {
        f->canceled = true;
        cancelFingers_.push_back(fingerId);
    }
}

void SimulatedInput::Tap(int fingerId, Vector2 position) {
    TouchDown(fingerId, position);
    tapFingers_.push_back(fingerId);
}

void SimulatedInput::SetMousePosition(Vector3 position) { Edit().mousePosition = position; }

void SimulatedInput::MouseDown(int button) {
    if (button >= 0 && button < 3) Edit().mouseButtons[button] = true;
}

void SimulatedInput::MouseUp(int button) {
    if (button >= 0 && button < 3) Edit().mouseButtons[button] = false;
}

void SimulatedInput::Click(Vector2 position, int button) {
    SetMousePosition(position);
    MouseDown(button);
    clickButtons_.push_back(button);
}

void SimulatedInput::KeyDown(KeyCode key) {
    if (std::find(Edit().keys.begin(), Edit().keys.end(), key) == Edit().keys.end()) Edit().keys.push_back(key);
}

void SimulatedInput::KeyUp(KeyCode key) { RemoveValue(Edit().keys, key); }

void SimulatedInput::TapKey(KeyCode key) {
    KeyDown(key);
    // The release is queued even if the key was already held by `KeyDown`, so a tap also ends that
    // hold after the next poll.
    tapKeys_.push_back(key);
}

void SimulatedInput::Type(std::string text) { Edit().inputString += text; }

void SimulatedInput::SetAcceleration(Vector3 acceleration) { Edit().acceleration = acceleration; }
void SimulatedInput::SetTouchSupported(bool supported) { Edit().touchSupported = supported; }
void SimulatedInput::SetMousePresent(bool present) { Edit().mousePresent = present; }
void SimulatedInput::SetKeyboardPresent(bool present) { Edit().keyboardPresent = present; }

void SimulatedInput::Reset() {
    // The queues must go along with the state: a release left over from before would end a press
    // made after the reset at its first poll.
    state_ = InputFrame{};
    tapFingers_.clear();
    clickButtons_.clear();
    tapKeys_.clear();
    cancelFingers_.clear();
}

// Adds up until the next poll: two calls with (0, 1) are reported as (0, 2).
void SimulatedInput::Scroll(Vector2 delta) { Edit().mouseScrollDelta = Edit().mouseScrollDelta + delta; }

}  // namespace Engine
