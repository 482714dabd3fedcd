#pragma once

#include "engine/core/Object.h"

namespace Engine {
class WheelCollider;
}

/// One axle of the old truck: its two wheels, driven together.
struct WheelColldierData {
    bool isFrontWheels = false;
    Engine::Ref<Engine::WheelCollider> left;
    Engine::Ref<Engine::WheelCollider> right;

    /// Brake torque 0.
    void ResetBrakes();
    /// Motor torque = `speed`.
    void Move(float speed);
    /// Steering angle in degrees.
    void Steer(float angle);
    /// Brake torque = `power`.
    void Brake(float power);
};
