#pragma once

#include "engine/core/Component.h"
#include "engine/physics/IVehicleController.h"

namespace Engine {

/// Tuning of an arcade vehicle. Speeds in km/h, accelerations in m/s^2, rates per second.
struct ArcadeVehicleSettings {
    float topSpeed = 60.0f;
    float acceleration = 8.0f;
    /// Extra share of `acceleration` at full turbo.
    float turboAcceleration = 0.5f;
    float brakeDeceleration = 12.0f;
    float handbrakeDeceleration = 20.0f;
    /// Slowing down with neither gas nor brake.
    float coastDeceleration = 1.5f;
    float reverseSpeed = 15.0f;
    /// Turn rate in degrees per second at full steering once at `fullSteerSpeed`; slower
    /// vehicles turn proportionally less, a standing one not at all.
    float steerRate = 90.0f;
    float fullSteerSpeed = 15.0f;
    /// Share of the sideways velocity removed per second (grip of the tyres).
    float lateralGrip = 8.0f;
    float idleRPM = 800.0f;
    float maxRPM = 6000.0f;
    /// Normals at least this upright count as ground.
    float groundNormalY = 0.5f;
};

/// A vehicle on the Rigidbody of its object: it drives along the object's forward axis
/// while a contact below it (a ground normal) holds it up, brakes to a standstill without
/// reversing unless reverse is allowed, turns faster the faster it goes, and collides like
/// any body. Its colliders are made frictionless when it starts: the vehicle gives its own
/// grip. It works only from the fixed step, so a run is reproducible for a given step.
class ArcadeVehicleController : public Behaviour, public IVehicleController {
public:
    ArcadeVehicleSettings settings;

    void SetGasInput(float gas) override;
    float gasInput() const override { return gas_; }
    void SetBrakeInput(float brake) override;
    float brakeInput() const override { return brake_; }
    void SetSteerInput(float steer) override;
    float steerInput() const override { return steer_; }
    void SetHandbrakeInput(float handbrake) override;
    float handbrakeInput() const override { return handbrake_; }
    void SetAllowReverse(bool allow) override { allowReverse_ = allow; }
    bool allowReverse() const override { return allowReverse_; }
    void SetTurboBoost(float amount) override;
    float turboBoost() const override { return turbo_; }
    void SetMaxSpeed(float kmh) override;
    float maxSpeed() const override;
    void SetEngineSoundMode(EngineSoundMode mode) override { sound_ = mode; }
    EngineSoundMode engineSoundMode() const override { return sound_; }
    void StartEngine() override { running_ = true; }
    bool engineRunning() const override { return running_; }

    float speed() const override;
    float topSpeed() const override { return settings.topSpeed; }
    float engineRPM() const override;
    float maxEngineRPM() const override { return settings.maxRPM; }
    Rigidbody* rigidbody() const override;

    /// Whether a ground contact held the vehicle at the last fixed step.
    bool isGrounded() const { return grounded_; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { NoteContact(collision); }
    void OnCollisionStay(const Collision& collision) override { NoteContact(collision); }

private:
    void NoteContact(const Collision& collision);

    float gas_ = 0, brake_ = 0, steer_ = 0, handbrake_ = 0, turbo_ = 0;
    float maxSpeed_ = -1;  // below zero: the top speed
    bool allowReverse_ = false;
    bool running_ = false;
    EngineSoundMode sound_ = EngineSoundMode::On;
    bool grounded_ = false;
    bool groundSeen_ = false;  // a ground contact was reported since the last FixedUpdate
};

}  // namespace Engine
