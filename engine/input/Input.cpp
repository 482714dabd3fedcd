/*
 * Turns one device report per frame into touch phases, pointer state and key transitions. Update
 * polls the driver into raw, then derives touches before the mouse, because the first touch may
 * stand in for the pointer. The getters only read the stored result, comparing this frame's lists
 * with the previous ones to find presses and releases. All of it shares one InputState, reached
 * through Installed, which also hooks Update into the frame on first use.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"

namespace Engine {

namespace {

// A pointer movement of 20 pixels reads as 2.0 on a mouse axis.
constexpr float kMouseSensitivity = 0.1f;

struct InputState {
    IInputDriver* driver = nullptr;
    SimulatedInput simulated;
    // Lives across frames and is passed to the driver to fill; the fields below are derived from
    // it.
    InputFrame raw;
    std::vector<Touch> touches;
    // The next frame's touches, built here and swapped in, so a steady frame allocates nothing.
    std::vector<Touch> nextTouches;
    bool touchSupported = false;
    bool mousePresent = true;
    bool keyboardPresent = true;
    Vector3 mousePosition;
    Vector3 lastRawMouse;
    // False until the first report, so the first frame gives no jump from the origin to the
    // pointer.
    bool haveRawMouse = false;
    // True while mousePosition was last set by a touch rather than by the mouse.
    bool mouseFromTouch = false;
    Vector2 mouseDelta;
    std::array<bool, 3> held{};
    std::array<bool, 3> prevHeld{};
    std::vector<KeyCode> keys;
    std::vector<KeyCode> prevKeys;
    std::string inputString;
    Vector3 acceleration;
    // Names already reported, so polling a bad axis each frame logs one error until the next
    // reset.
    std::vector<std::string> unknownAxes;
};

InputState& S() {
    static InputState s;
    return s;
}

// Returns to the state before first use, including the public touch simulation switch. The driver
// pointer is dropped, not deleted, and nextTouches needs no reset because UpdateTouches empties it
// before use.
void Clear() {
    InputState& s = S();
    s.driver = nullptr;
    s.simulated.Reset();
    s.raw = InputFrame{};
    s.touches.clear();
    s.touchSupported = false;
    s.mousePresent = true;
    s.keyboardPresent = true;
    s.mousePosition = {};
    s.lastRawMouse = {};
    s.haveRawMouse = false;
    s.mouseFromTouch = false;
    s.mouseDelta = {};
    s.held = {};
    s.prevHeld = {};
    s.keys.clear();
    s.prevKeys.clear();
    s.inputString.clear();
    s.acceleration = {};
    s.unknownAxes.clear();
    Input::simulateMouseWithTouches = true;
}

// Installed on first use rather than at start-up: a library cannot run code at load time
// reliably. The hook and the reset handler then last for the process.
InputState& Installed() {
    // The static initialiser runs once however many getters call this, so the hook and handler are
    // registered a single time.
    static const bool installed = [] {
        OnReset(&Clear);
        AddFacilityHook(FramePhase::Input, [] { Input::Update(); }, HookOrder::Input);
        return true;
    }();
    (void)installed;
    return S();
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

bool ValidButton(int button) { return button >= 0 && button < 3; }

// Matches fingers to touches by id. A finger put down, moved, held still and lifted reads Began,
// Moved, Stationary, Ended over four frames, then leaves the list.
void UpdateTouches(InputState& s) {
    std::vector<Touch>& next = s.nextTouches;
    next.clear();
    next.reserve(s.raw.fingers.size() + s.touches.size());
    float dt = Time::unscaledDeltaTime;
    // Touches already known keep their place; ended and cancelled ones were reported last frame.
    for (const Touch& prev : s.touches) {
        if (prev.phase == TouchPhase::Ended || prev.phase == TouchPhase::Canceled) continue;
        auto it = std::find_if(s.raw.fingers.begin(), s.raw.fingers.end(),
                               [&](const InputFrame::Finger& f) { return f.fingerId == prev.fingerId; });
        // Starts from the old touch, so rawPosition keeps the point where the finger first landed.
        Touch t = prev;
        t.deltaTime = dt;
        if (it == s.raw.fingers.end()) {
            // A finger missing from the report has been lifted; the touch stays one more frame at
            // its last position.
            t.phase = TouchPhase::Ended;
            t.deltaPosition = {};
        } else {
            t.deltaPosition = it->position - prev.position;
            t.position = it->position;
            // Cancellation takes precedence over movement in the same frame.
            if (it->canceled) t.phase = TouchPhase::Canceled;
            else t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        next.push_back(t);
    }
    for (const InputFrame::Finger& f : s.raw.fingers) {
        // A finger first seen as already cancelled never becomes a touch.
        if (f.canceled) continue;
        // Looks at last frame's phases, so an id whose touch had just ended counts as a new finger
        // and gets Began.
        bool known = std::any_of(s.touches.begin(), s.touches.end(), [&](const Touch& t) {
            return t.fingerId == f.fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        if (known) continue;
        Touch t;
        t.fingerId = f.fingerId;
        t.phase = TouchPhase::Began;
        t.position = f.position;
        t.rawPosition = f.position;
        t.deltaTime = dt;
        next.push_back(t);
    }
    std::swap(s.touches, next);
}

void UpdateMouse(InputState& s) {
    // Must come before held changes, since presses and releases are the difference between the
    // two.
    s.prevHeld = s.held;
    Vector3 raw = s.raw.mousePosition;
    bool rawMoved = !s.haveRawMouse || !(raw == s.lastRawMouse);
    Vector3 rawDelta = s.haveRawMouse ? raw - s.lastRawMouse : Vector3{};
    // Updated even while a touch drives the pointer, so the mouse's next delta covers one frame
    // and not the whole touch.
    s.lastRawMouse = raw;
    s.haveRawMouse = true;

    if (Input::simulateMouseWithTouches && !s.touches.empty()) {
        const Touch& t = s.touches.front();
        s.mousePosition = {t.position.x, t.position.y, 0.0f};
        s.mouseDelta = t.deltaPosition;
        s.held = s.raw.mouseButtons;
        // The left button follows the touch, while the other two stay with the device. A touch in
        // its Ended frame already reads as released, so GetMouseButtonUp is true in that frame.
        s.held[0] = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        s.mouseFromTouch = true;
        return;
    }
    s.held = s.raw.mouseButtons;
    // Losing the mouse releases its buttons, which shows up as one frame of button-up.
    if (!s.mousePresent) s.held = {};
    if (s.mouseFromTouch && !rawMoved) {
        // After a touch the pointer stays where the finger left it until the mouse itself moves.
        s.mouseDelta = {};
        return;
    }
    s.mouseFromTouch = false;
    s.mousePosition = raw;
    s.mouseDelta = {rawDelta.x, rawDelta.y};
}

}  // namespace

namespace detail {
void EnsureInputHook() { Installed(); }
}  // namespace detail

void Input::SetDriver(IInputDriver* driver) { Installed().driver = driver; }

IInputDriver* Input::driver() {
    InputState& s = Installed();
    return s.driver ? s.driver : &s.simulated;
}

SimulatedInput& Input::Simulated() { return Installed().simulated; }

bool Input::touchSupported() { return Installed().touchSupported; }
int Input::touchCount() { return static_cast<int>(Installed().touches.size()); }

Touch Input::GetTouch(int index) {
    InputState& s = Installed();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        Debug::LogError("Index out of bounds.");
        return {};
    }
    return s.touches[index];
}

const std::vector<Touch>& Input::touches() { return Installed().touches; }

bool Input::mousePresent() { return Installed().mousePresent; }
Vector3 Input::mousePosition() { return Installed().mousePosition; }

// The range check comes first because the button number indexes a three-element array; other
// numbers read as not pressed.
bool Input::GetMouseButton(int button) { return ValidButton(button) && Installed().held[button]; }

bool Input::GetMouseButtonDown(int button) {
    InputState& s = Installed();
    return ValidButton(button) && s.held[button] && !s.prevHeld[button];
}

bool Input::GetMouseButtonUp(int button) {
    InputState& s = Installed();
    return ValidButton(button) && !s.held[button] && s.prevHeld[button];
}

bool Input::keyboardPresent() { return Installed().keyboardPresent; }
bool Input::GetKey(KeyCode key) { return Contains(Installed().keys, key); }

bool Input::GetKeyDown(KeyCode key) {
    InputState& s = Installed();
    return Contains(s.keys, key) && !Contains(s.prevKeys, key);
}

// When the keyboard disappears the key list is emptied, so keys that were held report a release
// for one frame.
bool Input::GetKeyUp(KeyCode key) {
    InputState& s = Installed();
    return !Contains(s.keys, key) && Contains(s.prevKeys, key);
}

// Mouse buttons count too, and so does a touch while it simulates the left button.
bool Input::anyKey() {
    InputState& s = Installed();
    return !s.keys.empty() || s.held[0] || s.held[1] || s.held[2];
}

bool Input::anyKeyDown() {
    InputState& s = Installed();
    // A key held since the last frame doesn't count; one newly pressed key or button is enough.
    for (KeyCode k : s.keys)
        if (!Contains(s.prevKeys, k)) return true;
    for (int b = 0; b < 3; ++b)
        if (s.held[b] && !s.prevHeld[b]) return true;
    return false;
}

const std::string& Input::inputString() { return Installed().inputString; }

float Input::GetAxis(std::string_view axisName) {
    InputState& s = Installed();
    // The comparison is exact, so "mouse x" is treated as an unknown axis.
    if (axisName == "Mouse X") return s.mouseDelta.x * kMouseSensitivity;
    if (axisName == "Mouse Y") return s.mouseDelta.y * kMouseSensitivity;
    std::string name(axisName);
    if (std::find(s.unknownAxes.begin(), s.unknownAxes.end(), name) == s.unknownAxes.end()) {
        s.unknownAxes.push_back(name);
        Debug::LogError("Input Axis " + name + " is not setup.");
    }
    return 0.0f;
}

Vector3 Input::acceleration() { return Installed().acceleration; }

void Input::Update() {
    InputState& s = Installed();
    IInputDriver* d = s.driver ? s.driver : &s.simulated;
    try {
        d->Poll(s.raw);
    } catch (const std::exception& e) {
        // A faulty driver costs one frame of input, not the frame.
        Debug::LogException(std::string("Input driver failed: ") + e.what());
    }
    s.touchSupported = s.raw.touchSupported;
    s.mousePresent = s.raw.mousePresent;
    s.keyboardPresent = s.raw.keyboardPresent;
    UpdateTouches(s);
    UpdateMouse(s);
    // The old list becomes the previous one before the new keys are stored. With A held last frame
    // and A and B now, only B reads as down.
    s.prevKeys = std::move(s.keys);
    s.keys = s.keyboardPresent ? s.raw.keys : std::vector<KeyCode>{};
    s.inputString = s.keyboardPresent ? s.raw.inputString : std::string{};
    s.acceleration = s.raw.acceleration;
}

}  // namespace Engine
