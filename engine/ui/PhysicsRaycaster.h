#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Camera;

/// A hit of a ray against the 3D world, as the event system needs it.
struct PhysicsRayHit {
    Ref<GameObject> gameObject;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

/// The ray-against-collider query the raycaster runs.
using PhysicsRaycastFunction =
    std::function<bool(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit)>;

/// Lets pointer events reach 3D colliders seen by the camera on the same object: the screen
/// point's ray is cast against the colliders of `eventMask` (and of the camera's culling mask),
/// up to the far plane; the first collider hit receives the events.
class PhysicsRaycaster : public Behaviour {
public:
    /// Layers whose colliders take pointer events.
    int eventMask = -1;

    Camera* eventCamera() const;
    /// Casts a screen point; false when nothing is hit or the camera is missing.
    bool Raycast(Vector2 screenPoint, RaycastResult& result) const;

    /// Replaces the world query (null: back to `Physics::Raycast`), for tests that need no
    /// physics world.
    static void SetRaycastFunction(PhysicsRaycastFunction fn);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
