#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Rigidbody;

/// One wheel of a body above it in the hierarchy: a spring-damper that holds the body up
/// while the ground is within reach below the wheel, and, while grounded, drive, brake,
/// sideways grip and steering applied to the body at every fixed step. The wheel has no
/// collider of its own; its ray skips the body it belongs to. Torques in newton metres,
/// angles in degrees (positive turns right).
class WheelCollider : public Behaviour {
public:
    float radius = 0.5f;
    /// Travel of the spring below the wheel's resting place.
    float suspensionDistance = 0.3f;
    /// Newtons per metre of compression, and per metre per second.
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 4500.0f;
    /// Share of the wheel's sideways speed it removes per second.
    float sidewaysGrip = 2.0f;
    /// Layers the wheel stands on.
    int groundLayers = ~(1 << 2);

    float motorTorque = 0;
    /// Never below zero; holds the wheel's rolling speed toward a standstill, never past it.
    float brakeTorque = 0;
    float steerAngle = 0;

    /// Whether the ground was within reach at the last fixed step.
    bool isGrounded() const { return grounded_; }
    /// The body the wheel drives: the nearest above it.
    Rigidbody* attachedRigidbody() const;

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Enabled wheels on the body, counted again whenever a wheel comes or goes.
    int WheelsOnBody(Rigidbody* body);

    bool grounded_ = false;
    Ref<Rigidbody> countedBody_;
    int wheelsOnBody_ = 1;
    unsigned countedGeneration_ = 0;
    float lastCompression_ = -1;  // below zero: none measured yet
};

}  // namespace Engine
