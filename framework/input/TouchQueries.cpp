/*
 * Answers stateless questions about the pointer: its screen position, the world point or object
 * along its ray, and whether it is over UI. Camera, ray length and layers come from the caller on
 * each call, so controllers with different settings can share the code.
 */
#include "framework/input/TouchQueries.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Tavrick::Controllers {

Engine::Vector2 TouchQueries::GetTouchScreenPoint() {
    if (Engine::Input::touchSupported() && Engine::Input::touchCount() == 1)
        return Engine::Input::GetTouch(0).position;
    Engine::Vector3 mouse = Engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

Engine::Vector3 TouchQueries::GetTouchPoint(const Engine::Camera* camera, Engine::Vector3 screenPoint,
                                            const Engine::Transform* dragObject) {
    if (!camera) return {};
    Engine::Vector3 origin = camera->transform()->position();
    if (!dragObject) return origin;
    Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // The camera-to-object distance serves as the length along the ray: an object 10 units away
    // gives the point 10 units out, whatever the screen position. Equal distance along the ray is
    // not equal depth in the view.
    return ray.GetPoint(Engine::Vector3::Distance(origin, dragObject->position()));
}

Engine::Transform* TouchQueries::GetTouchElement(const Engine::Camera* camera, Engine::Vector3 screenPoint,
                                                 float rayLen, Engine::LayerMask layers) {
    if (!camera) return nullptr;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, rayLen, layers.value)) return nullptr;
    return hit.transform();
}

bool TouchQueries::IsPointerOverUI(int pointerId) {
    return Engine::EventSystem::current().IsPointerOverGameObject(pointerId);
}

}  // namespace Tavrick::Controllers
