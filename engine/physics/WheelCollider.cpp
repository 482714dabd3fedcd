#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* WheelCollider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

namespace {
// Bumped whenever a wheel is enabled or disabled, so every wheel counts its body's wheels again.
unsigned g_wheelsGeneration = 1;
}  // namespace

void WheelCollider::OnEnable() {
    ++g_wheelsGeneration;
}

void WheelCollider::OnDisable() {
    ++g_wheelsGeneration;
    grounded_ = false;
    lastCompression_ = -1;
}

int WheelCollider::WheelsOnBody(Rigidbody* body) {
    if (countedBody_.Get() != body || countedGeneration_ != g_wheelsGeneration) {
        countedBody_ = body;
        countedGeneration_ = g_wheelsGeneration;
        wheelsOnBody_ = 0;
        for (WheelCollider* w : body->GetComponentsInChildren<WheelCollider>())
            if (w->attachedRigidbody() == body) ++wheelsOnBody_;
        wheelsOnBody_ = std::max(wheelsOnBody_, 1);
    }
    return wheelsOnBody_;
}

void WheelCollider::FixedUpdate() {
    Rigidbody* rb = attachedRigidbody();
    if (!rb || rb->isKinematic()) {
        grounded_ = false;
        lastCompression_ = -1;
        return;
    }
    const float dt = Time::deltaTime;
    const Quaternion bodyRotation = rb->rotation();
    const Vector3 up = bodyRotation * Vector3::up();
    const float reach = std::max(radius, 0.0f) + std::max(suspensionDistance, 0.0f);

    PhysicsWorld::QueryFilter filter;
    filter.layerMask = groundLayers;
    filter.hitTriggers = false;
    filter.ignoreBody = rb;
    RaycastHit hit;
    grounded_ =
        PhysicsWorld::Get().Raycast(transform()->position(), up * -1.0f, reach, filter, &hit, nullptr);
    if (!grounded_ || dt <= 0) {
        lastCompression_ = -1;
        return;
    }

    // Suspension: the spring pushes along the body's up axis, never pulls it down.
    const float compression = reach - hit.distance;
    const float compressionSpeed = lastCompression_ < 0 ? 0.0f : (compression - lastCompression_) / dt;
    lastCompression_ = compression;
    const float push = std::max(0.0f, suspensionSpring * compression + suspensionDamper * compressionSpeed);
    rb->AddForce(up * push, ForceMode::Force);

    // Rolling and sideways speeds along the wheel's heading.
    const Quaternion heading = bodyRotation * Quaternion::AngleAxis(steerAngle, Vector3::up());
    const Vector3 along = heading * Vector3::forward();
    const Vector3 side = heading * Vector3::right();
    const Vector3 v = rb->velocity();
    const float rolling = Vector3::Dot(v, along);
    const float sideways = Vector3::Dot(v, side);
    const float r = std::max(radius, 1e-3f);
    const float mass = rb->mass();

    float dRolling = motorTorque / r / mass * dt;
    const float brake = std::max(brakeTorque, 0.0f) / r / mass * dt;
    if (brake > 0) {
        // Every wheel reads the same velocity before the step: each takes back only its share,
        // so that braking wheels together stop the body instead of throwing it backwards.
        const float after = rolling + dRolling;
        dRolling -=
            Mathf::Sign(after) * std::min(std::fabs(after) / static_cast<float>(WheelsOnBody(rb)), brake);
    }
    const Vector3 dv = along * dRolling - side * (sideways * Mathf::Clamp01(sidewaysGrip * dt));
    if (dv.sqrMagnitude() > 0) rb->AddForce(dv, ForceMode::VelocityChange);

    // Steering: the yaw rate that lets a steered wheel roll along its heading, taking the
    // wheel's offset ahead of (or behind) the body as half the wheelbase.
    if (steerAngle != 0) {
        const float ahead = rb->transform()->InverseTransformPoint(transform()->position()).z;
        if (std::fabs(ahead) > 0.01f) {
            const Vector3 forward = bodyRotation * Vector3::forward();
            const float yawRate =
                Vector3::Dot(v, forward) * std::tan(steerAngle * Mathf::Deg2Rad) / (2.0f * ahead);
            const Vector3 w = rb->angularVelocity();
            rb->SetAngularVelocity(w - up * Vector3::Dot(w, up) + up * yawRate);
        }
    }
}

}  // namespace Engine
