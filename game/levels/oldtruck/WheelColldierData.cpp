/*
 * Applies one brake, motor or steering value to both wheels of an axle through a shared helper; a
 * wheel whose reference is empty is skipped, so the other one still gets its value.
 */
#include "game/levels/oldtruck/WheelColldierData.h"

#include "engine/physics/WheelCollider.h"

namespace {
template <class Fn>
void Both(const WheelColldierData& axle, Fn fn) {
    if (auto* w = axle.left.Get()) fn(*w);
    if (auto* w = axle.right.Get()) fn(*w);
}
}  // namespace

void WheelColldierData::ResetBrakes() {
    Both(*this, [](Engine::WheelCollider& w) { w.brakeTorque = 0; });
}

void WheelColldierData::Move(float speed) {
    Both(*this, [speed](Engine::WheelCollider& w) { w.motorTorque = speed; });
}

void WheelColldierData::Steer(float angle) {
    Both(*this, [angle](Engine::WheelCollider& w) { w.steerAngle = angle; });
}

void WheelColldierData::Brake(float power) {
    Both(*this, [power](Engine::WheelCollider& w) { w.brakeTorque = power; });
}
