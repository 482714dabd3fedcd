/*
 * Drives a Rigidbody by working out, at each fixed step, the forward and sideways speed it should
 * have and applying the difference. Inputs are stored clamped by the setters and take effect in
 * the next `FixedUpdate`. Collision callbacks set `groundSeen_`, which the step moves into
 * `grounded_` and clears, so contacts have to be reported again for every step. Without ground, or
 * with a missing or kinematic body, the step changes no velocity.
 */
#include "engine/physics/ArcadeVehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
constexpr float kKmh = 3.6f;  // m/s to km/h
}

void ArcadeVehicleController::SetGasInput(float gas) {
    gas_ = Mathf::Clamp01(gas);
}
void ArcadeVehicleController::SetBrakeInput(float brake) {
    brake_ = Mathf::Clamp01(brake);
}
void ArcadeVehicleController::SetSteerInput(float steer) {
    steer_ = Mathf::Clamp(steer, -1.0f, 1.0f);
}
void ArcadeVehicleController::SetHandbrakeInput(float handbrake) {
    handbrake_ = Mathf::Clamp01(handbrake);
}
void ArcadeVehicleController::SetTurboBoost(float amount) {
    turbo_ = Mathf::Clamp01(amount);
}
void ArcadeVehicleController::SetMaxSpeed(float kmh) {
    // Clamped to zero because a negative `maxSpeed_` means "use the top speed"; after the first
    // call that default can't be reached again through this setter.
    maxSpeed_ = std::max(kmh, 0.0f);
}
float ArcadeVehicleController::maxSpeed() const {
    return maxSpeed_ < 0 ? settings.topSpeed : maxSpeed_;
}

Rigidbody* ArcadeVehicleController::rigidbody() const {
    return GetComponent<Rigidbody>();
}

float ArcadeVehicleController::speed() const {
    Rigidbody* rb = rigidbody();
    // The length of the whole velocity, sideways and vertical parts included: 10 m/s gives 36
    // km/h.
    return rb ? rb->velocity().magnitude() * kKmh : 0.0f;
}

float ArcadeVehicleController::engineRPM() const {
    if (!running_) return 0.0f;
    float top = std::max(settings.topSpeed, 1e-3f);
    // With the default settings, 30 of 60 km/h gives 800 + 5200 * 0.5 = 3400. Above the top speed
    // the value stays at `maxRPM`.
    return settings.idleRPM + (settings.maxRPM - settings.idleRPM) * Mathf::Clamp01(speed() / top);
}

void ArcadeVehicleController::Start() {
    // The vehicle supplies its own grip and braking; surface friction would fight both.
    for (Collider* c : GetComponentsInChildren<Collider>(true)) {
        PhysicMaterial m = c->material();
        m.dynamicFriction = m.staticFriction = 0;
        c->SetMaterial(m);
    }
}

void ArcadeVehicleController::NoteContact(const Collision& collision) {
    // One upright normal is enough, and a wall contact never clears the flag. For unit normals,
    // 0.5 accepts ground tilted up to 60 degrees.
    for (const ContactPoint& p : collision.contacts)
        if (p.normal.y >= settings.groundNormalY) groundSeen_ = true;
}

void ArcadeVehicleController::FixedUpdate() {
    Rigidbody* rb = rigidbody();
    grounded_ = groundSeen_;
    // Cleared before the early return, so a vehicle that leaves the ground stops counting as
    // grounded after one step without contacts.
    groundSeen_ = false;
    if (!rb || rb->isKinematic() || !grounded_) return;
    const ArcadeVehicleSettings& s = settings;
    float dt = Time::deltaTime;

    Quaternion rot = rb->rotation();
    Vector3 forward = rot * Vector3::forward();
    Vector3 right = rot * Vector3::right();
    Vector3 up = rot * Vector3::up();
    Vector3 v = rb->velocity();
    float vf = Vector3::Dot(v, forward);
    float vl = Vector3::Dot(v, right);
    float limit = maxSpeed() / kKmh;

    float newVf = vf;
    bool driving = running_ && gas_ > 0;
    // The handbrake overrides gas and brake, and `MoveTowards` stops at zero from either
    // direction.
    if (handbrake_ > 0) {
        newVf = Mathf::MoveTowards(vf, 0, s.handbrakeDeceleration * handbrake_ * dt);
    } else {
        if (driving) {
            // Full gas with full turbo gives 8 * (1 + 0.5) = 12 m/s^2 by default.
            float accel = s.acceleration * gas_ * (1 + turbo_ * s.turboAcceleration);
            // Above the limit, for instance after it was lowered, the vehicle slows at the braking
            // rate down to the limit instead of jumping to it.
            newVf = vf < limit ? std::min(vf + accel * dt, limit)
                               : std::max(limit, vf - s.brakeDeceleration * dt);
        }
        if (brake_ > 0) {
            // Forward motion is braked to exactly zero, so reversing can begin no earlier than the
            // next step. It needs a running engine and no gas; otherwise the brake brings backward
            // motion to rest.
            if (newVf > 0) {
                newVf = std::max(0.0f, newVf - s.brakeDeceleration * brake_ * dt);
            } else if (allowReverse_ && running_ && !driving) {
                newVf = std::max(newVf - s.acceleration * brake_ * dt, -s.reverseSpeed / kKmh);
            } else {
                newVf = std::min(0.0f, newVf + s.brakeDeceleration * brake_ * dt);
            }
        }
        if (!driving && brake_ <= 0) newVf = Mathf::MoveTowards(vf, 0, s.coastDeceleration * dt);
    }
    // By default a step of 0.02 s keeps 1 - 8 * 0.02 = 84% of the sideways speed. The floor at
    // zero stops a long step from reversing the slide.
    float newVl = vl * std::max(0.0f, 1 - s.lateralGrip * dt);
    // Only the change along these two axes is applied, so the velocity along `up` from gravity and
    // bumps is kept.
    Vector3 dv = forward * (newVf - vf) + right * (newVl - vl);
    if (dv.sqrMagnitude() > 0) rb->AddForce(dv, ForceMode::VelocityChange);

    // Yaw about the vehicle's up axis; the other turning is left to the contacts.
    float factor =
        Mathf::Clamp01(std::fabs(vf) * kKmh / std::max(s.fullSteerSpeed, 1e-3f)) * (vf < 0 ? -1.0f : 1.0f);
    // At 7.5 km/h with the defaults the factor is 0.5, so full steering turns at 45 degrees per
    // second; rolling backwards flips the sign.
    float yawRate = steer_ * s.steerRate * Mathf::Deg2Rad * factor;
    Vector3 w = rb->angularVelocity();
    // Replaces the spin about `up` and leaves pitch and roll as they were.
    rb->SetAngularVelocity(w - up * Vector3::Dot(w, up) + up * yawRate);
}

}  // namespace Engine
