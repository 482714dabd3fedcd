/*
 * Turns a screen point into a ray of the camera on the same object and reports the collider it
 * hits as a pointer result. The query runs through one replaceable function shared by all
 * raycasters. Enabling a raycaster registers it with the event system and disabling removes it.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

bool PhysicsQuery(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& out) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, layerMask)) return false;
    out.gameObject = hit.gameObject();
    out.distance = hit.distance;
    out.point = hit.point;
    out.normal = hit.normal;
    return true;
}

PhysicsRaycastFunction& Query() {
    static PhysicsRaycastFunction fn = &PhysicsQuery;
    return fn;
}

}  // namespace

void PhysicsRaycaster::SetRaycastFunction(PhysicsRaycastFunction fn) {
    // An empty function restores the physics query, so Query() still holds something callable.
    Query() = fn ? std::move(fn) : PhysicsRaycastFunction(&PhysicsQuery);
}

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

bool PhysicsRaycaster::Raycast(Vector2 screenPoint, RaycastResult& result) const {
    Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return false;
    if (!camera->pixelRect().Contains(screenPoint)) return false;
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // As far as the far plane, measured along this ray.
    float along = std::fabs(Vector3::Dot(ray.direction, camera->transform()->forward()));
    // A slanted ray needs more length to cover the same depth: planes at 1 and 101 with along 0.5
    // give 200. The floor avoids division by zero.
    float maxDistance = (camera->farClipPlane - camera->nearClipPlane) / std::max(along, 1e-6f);
    PhysicsRayHit hit;
    // A layer has to be in both masks. A hit without an object counts as a miss and leaves result
    // untouched.
    if (!Query()(ray, maxDistance, eventMask & camera->cullingMask, hit) || !hit.gameObject) return false;
    result = RaycastResult{};
    result.gameObject = hit.gameObject;
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = screenPoint;
    result.isUI = false;
    return true;
}

void PhysicsRaycaster::OnEnable() { EventSystem::current().AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { EventSystem::current().RemoveRaycaster(this); }

}  // namespace Engine
