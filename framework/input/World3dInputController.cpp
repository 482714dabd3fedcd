/*
 * Gives derived controllers a camera, a lockable update step and pointer queries. Update calls
 * InputControlHandler, where a controller such as DragDropController reads its input; the queries
 * forward to TouchQueries with this object's camera and layers.
 */
#include "framework/input/World3dInputController.h"

#include "engine/render/Camera.h"
#include "framework/input/TouchQueries.h"

namespace Tavrick::Controllers {

// Without a camera the point query gives a default vector and the element query null.
void World3dInputController::Awake() {
    if (!_camera) _camera = Engine::Camera::main();
}

// While locked the handler is not called, so a derived controller's drag state stays as it was.
void World3dInputController::Update() {
    if (!lockInput) InputControlHandler();
}

Engine::Vector2 World3dInputController::GetTouchScreenPoint() const { return TouchQueries::GetTouchScreenPoint(); }

Engine::Vector3 World3dInputController::GetTouchPoint(Engine::Vector3 screenPoint,
                                                      const Engine::Transform* dragObject) const {
    return TouchQueries::GetTouchPoint(_camera.Get(), screenPoint, dragObject);
}

Engine::Vector3 World3dInputController::GetTouchPoint(const Engine::Transform* dragObject) const {
    Engine::Vector2 p = GetTouchScreenPoint();
    return GetTouchPoint({p.x, p.y, 0.0f}, dragObject);
}

Engine::Transform* World3dInputController::GetTouchElement(Engine::Vector3 screenPoint, float rayLen) const {
    return TouchQueries::GetTouchElement(_camera.Get(), screenPoint, rayLen, _touchElementsLayer);
}

// With checkUITouches off the event system is not asked at all.
bool World3dInputController::IsTouchingUI() const {
    return checkUITouches && TouchQueries::IsPointerOverUI(TouchQueries::kMousePointerId);
}

}  // namespace Tavrick::Controllers
