#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace Engine {

class Rigidbody;
struct ColliderState;

/// Surface response of a collider. Two touching surfaces combine by multiplying.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

/// A shape that takes part in physics while it is enabled and its object active. A collider
/// belongs to the nearest Rigidbody on its object or above it; without one it is static.
/// Contacts and trigger overlaps are reported to the behaviours of the collider's object and,
/// when that is another object, of its body's object.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports overlaps (OnTrigger...) and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    /// The body this collider moves with; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// World-space box around the shape; empty (size zero at the origin) while the collider
    /// is disabled or its object inactive.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape in world size for the object's current scale (the transform's rotation and
    /// position are applied separately).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    /// Box around the shape in world space.
    virtual Bounds WorldBounds() const = 0;
    /// Volume in world units, for the automatic centre of mass of a body.
    virtual float WorldVolume() const = 0;
    /// Subclasses call this when a shape parameter changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderState> state_;
    bool isTrigger_ = false;
    Vector3 center_;
    PhysicMaterial material_;
};

}  // namespace Engine
