#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two colliders touch, seen from the object that receives the callback.
struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider, toward the receiving one.
    Vector3 normal;
    /// Negative while the shapes overlap.
    float separation = 0;
};

/// What a contact callback tells about the other object. The handles read null once the
/// other object is destroyed; `name`, `tag` and `layer` keep their last values so that an exit
/// caused by a destruction still tells who left.
struct Collision {
    Ref<GameObject> gameObject;  // the other collider's object
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the body the other collider belongs to, or null
    std::string name;
    std::string tag;
    int layer = 0;
    /// The other object's velocity minus the receiving one's, as they were when the step that
    /// reported the contact began (for an enter: how hard they met).
    Vector3 relativeVelocity;
    /// Empty in exits.
    std::vector<ContactPoint> contacts;

    /// The other body's transform, else the other collider's; null once destroyed.
    Transform* transform() const;
};

}  // namespace Engine
