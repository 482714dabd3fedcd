/*
 * Turns one finger, or the left mouse button where touch is unsupported, into start, move and end
 * events carrying screen positions. Update polls the input and drops it while locked or, if so
 * configured, over UI. The point and element queries do not depend on that polling: they forward
 * to TouchQueries with this object's camera and layers.
 */
#include "framework/input/OneTouchInputController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/input/TouchQueries.h"

namespace Tavrick::Controllers {

void OneTouchInputController::Awake() {
    if (!_camera) _camera = Engine::Camera::main();
}

Engine::Vector2 OneTouchInputController::GetTouchScreenPoint() const { return TouchQueries::GetTouchScreenPoint(); }

Engine::Vector3 OneTouchInputController::GetTouchPoint(Engine::Vector3 screenPoint,
                                                       const Engine::Transform* dragObject) const {
    return TouchQueries::GetTouchPoint(_camera.Get(), screenPoint, dragObject);
}

// Reads the pointer's present screen position and passes it on with a z of 0.
Engine::Vector3 OneTouchInputController::GetTouchPoint(const Engine::Transform* dragObject) const {
    Engine::Vector2 p = GetTouchScreenPoint();
    return GetTouchPoint({p.x, p.y, 0.0f}, dragObject);
}

Engine::Transform* OneTouchInputController::GetTouchElement(Engine::Vector3 screenPoint, float rayLen) const {
    return TouchQueries::GetTouchElement(_camera.Get(), screenPoint, rayLen, _touchElementsLayer);
}

bool OneTouchInputController::IsTouchingUI(int pointerId) const {
    if (!checkUITouches) return false;
    // Each pointer by its own id: finger 0 is not the mouse when touches do not move the mouse.
    return TouchQueries::IsPointerOverUI(pointerId);
}

void OneTouchInputController::Update() {
    using Engine::Input;
    if (lockInput) return;
    if (Input::touchSupported()) {
        if (Input::touchCount() != 1) return;
        Engine::Touch touch = Input::GetTouch(0);
        // Tested on every update, not just when the touch begins.
        if (IsTouchingUI(touch.fingerId)) return;
        Engine::Vector3 position{touch.position.x, touch.position.y, 0.0f};
        switch (touch.phase) {
            case Engine::TouchPhase::Began: OnTouchStartEvent.Invoke(position); break;
            case Engine::TouchPhase::Moved: OnTouchMoveEvent.Invoke(position); break;
            case Engine::TouchPhase::Ended: OnTouchEndEvent.Invoke(position); break;
            default: break;
        }
        // With touch support the mouse code below is never reached, so one gesture is not reported
        // through both paths.
        return;
    }
    if (IsTouchingUI(TouchQueries::kMousePointerId)) return;
    Engine::Vector3 mouse = Input::mousePosition();
    // These are separate checks, so a frame in which several hold raises several events at the
    // same position, start first and end last; a touch raises at most one per update.
    if (Input::GetMouseButtonDown(0)) OnTouchStartEvent.Invoke(mouse);
    if (Input::GetMouseButton(0)) OnTouchMoveEvent.Invoke(mouse);
    if (Input::GetMouseButtonUp(0)) OnTouchEndEvent.Invoke(mouse);
}

}  // namespace Tavrick::Controllers
