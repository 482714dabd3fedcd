#pragma once

namespace Engine {

class Rigidbody;

enum class EngineSoundMode { Off, On };

/// What a driver (the player's truck, a script) asks of a vehicle and reads back from it.
/// Inputs hold until changed; the vehicle acts on them at every fixed step.
class IVehicleController {
public:
    virtual ~IVehicleController() = default;

    /// 0..1.
    virtual void SetGasInput(float gas) = 0;
    virtual float gasInput() const = 0;
    /// 0..1.
    virtual void SetBrakeInput(float brake) = 0;
    virtual float brakeInput() const = 0;
    /// -1 (left) .. 1 (right).
    virtual void SetSteerInput(float steer) = 0;
    virtual float steerInput() const = 0;
    /// 0..1.
    virtual void SetHandbrakeInput(float handbrake) = 0;
    virtual float handbrakeInput() const = 0;
    /// Whether braking at a standstill drives backwards.
    virtual void SetAllowReverse(bool allow) = 0;
    virtual bool allowReverse() const = 0;
    /// Extra acceleration, 0 (none) .. 1 (full).
    virtual void SetTurboBoost(float amount) = 0;
    virtual float turboBoost() const = 0;
    /// The speed limit in km/h; starts at topSpeed().
    virtual void SetMaxSpeed(float kmh) = 0;
    virtual float maxSpeed() const = 0;
    virtual void SetEngineSoundMode(EngineSoundMode mode) = 0;
    virtual EngineSoundMode engineSoundMode() const = 0;
    /// Until started the engine gives no drive.
    virtual void StartEngine() = 0;
    virtual bool engineRunning() const = 0;

    /// Current speed in km/h (never negative).
    virtual float speed() const = 0;
    /// The vehicle's own configured top speed in km/h; the limit never changes it.
    virtual float topSpeed() const = 0;
    /// Engine revolutions per minute and their maximum.
    virtual float engineRPM() const = 0;
    virtual float maxEngineRPM() const = 0;
    virtual Rigidbody* rigidbody() const = 0;
};

}  // namespace Engine
