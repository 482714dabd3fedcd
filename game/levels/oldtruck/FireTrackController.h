#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/gameplay/StateMachineGeneric.h"
#include "game/levels/oldtruck/FireTrackInputState.h"
#include "game/levels/oldtruck/WheelColldierData.h"

namespace Engine {
class Rigidbody;
}

namespace Tavrick::Game::Levels {
class CameraController;
class FireTruckGearsController;
}  // namespace Tavrick::Game::Levels

/// The earlier redi vidur on four wheel physics components: the camera's views move it between
/// parking and a running engine, the gear handle puts it in gear, a held finger drives it and
/// a release or a contact brakes it. It shares the camera and the gear handle with the newer
/// truck.
class FireTrackController : public Engine::Behaviour {
public:
    /// Largest steering angle of the front wheels, degrees.
    static constexpr float MaxSteeringAngle = 30.0f;
    /// Below this the braking truck stops at once.
    static constexpr float BrakeStopSpeed = 0.25f;
    /// At or below this the braking truck's wheels get the brake torque.
    static constexpr float BrakeHoldSpeed = 0.5f;

    Engine::Event<> OnMoveToFirePoint;
    Engine::Event<> OnSitInCabin;
    Engine::Event<> OnOutOfCabin;
    Engine::Ref<Tavrick::Game::Levels::CameraController> _cameraController;
    Engine::Ref<Engine::Transform> _steeringWheel;
    Engine::Ref<Engine::Transform> _centerOfMass;
    std::vector<WheelColldierData> _wheels;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    float _fadeOutBrakeSpeed = 1;
    float _fadeOutStartSpeed = 1;
    float _brakePower = 100;
    float _startEngineSpeed = 0;
    float _maxSpeed = 0;
    int _currentGear = 0;
    /// Found below the truck when it is created.
    Engine::Ref<Tavrick::Game::Levels::FireTruckGearsController> _gearsController;
    /// -1..1.
    float _currentSteerDir = 0;
    /// Degrees.
    float _currentSteeringAngle = 0;
    float _currentSpeed = 0;
    bool _engineStarted = false;

    Engine::Transform* SteeringWheel() const { return _steeringWheel.Get(); }
    FireTrackInputState State() const { return _states->CurrentState(); }
    Tavrick::Gameplay::StateMachineGeneric<FireTrackInputState>& States() { return *_states; }

    /// Camera to the gear handle, blended.
    void Activate();
    /// Parks the truck; camera to the start view at once.
    void Deactivate();
    /// Camera to the fire point view, blended; the point itself is not used.
    void SetFirePoint(Engine::Transform* firePoint);
    /// Gear handle to parking, steering and speed 0, steering wheel straight, brakes released,
    /// front wheels straight.
    void ResetAll();
    void ResetBrakes();
    /// Steering wheel to twice the steering angle about its own axis.
    void RotateSteeringWheel();
    /// Steering wheel local rotation (0, angle, 0).
    void RotateWheel(float angle);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void OnStateEntered(FireTrackInputState previous, FireTrackInputState state);
    void OnCameraStateChanged();
    void OnGearChanged();

    std::unique_ptr<Tavrick::Gameplay::StateMachineGeneric<FireTrackInputState>> _states;
    Engine::SubscriptionSet _listeners;
};
