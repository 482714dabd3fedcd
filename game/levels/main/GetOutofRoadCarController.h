#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Tavrick::Game::Levels {

/// A traffic car that can swerve off the road (its animator's "steering") and is put back at
/// its start pose for every attempt.
class GetOutofRoadCarController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rigidbody> _rigidBody;
    Engine::Ref<Engine::Animator> _animator;
    /// The steering value the car swerves with.
    float _steerDirection = 0.0f;
    std::optional<Engine::Vector3> _startPos;
    std::optional<Engine::Quaternion> _startRotation;
    static int SteeringReset();
    static int Steering();
    bool _isGetOutStarted = false;

    /// Back to the start pose, "TrafficCars", steering straight (active cars only).
    void Respawn();
    /// Swerves after a random delay under half a second; once per respawn.
    void GetOut();

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Task<void> GetOutRoutine();
};

}  // namespace Tavrick::Game::Levels
