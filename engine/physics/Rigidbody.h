#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

struct BodyState;

/// How AddForce reads its vector.
enum class ForceMode {
    Force,          // newtons, spread over the next step
    Acceleration,   // metres per second squared, regardless of mass
    Impulse,        // newton seconds, at once
    VelocityChange  // metres per second, at once, regardless of mass
};

/// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Puts its object under physics: the colliders on the object and below it (down to the next
/// body) move together as one body. A dynamic body's transform follows the simulation after
/// every fixed step; setting the transform (or the parent's) moves the body there at the next
/// step without sweeping, which is how a kinematic or frozen body is teleported. A kinematic
/// body moves only where it is put; MovePosition / MoveRotation move it with a velocity, so
/// it pushes dynamic bodies on its way.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    /// Share of the velocity lost per second (v *= 1 - drag * dt each step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// Switching either way stops the body (both velocities zero).
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    /// Centre of mass relative to the object's position, in the object's rotated frame. Until
    /// set it follows the colliders (volume-weighted centre of their shapes).
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// The body's pose as the simulation holds it (the transform's pose between steps).
    Vector3 position() const;
    Quaternion rotation() const;

    /// Ignored by kinematic bodies. Forces and accelerations act over the next fixed step;
    /// impulses and velocity changes apply before it. Wakes the body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// AddForce with `force` in the object's local frame.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Kinematic: moves there during the next step with the matching velocity. Dynamic: the
    /// body is placed there at the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// A resting body sleeps after a while; contacts keep being reported while it sleeps.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::unique_ptr<BodyState> state_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace Engine
