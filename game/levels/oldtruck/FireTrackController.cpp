/*
 * Runs the truck through an input state machine. Camera views, the gear handle, the mouse button
 * and collisions request states; OnStateEntered then does the work of entering one, and
 * FixedUpdate turns speed, gear and steering into wheel calls. `_engineStarted` gates the input
 * and the driving: StartEngine sets it and Parking clears it.
 */
#include "game/levels/oldtruck/FireTrackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/truck/FireTruckGearsController.h"

using Tavrick::Game::Levels::CameraState;

void FireTrackController::Awake() {
    if (_rigidbody && _centerOfMass) _rigidbody->SetCenterOfMass(_centerOfMass->localPosition());
    _gearsController = GetComponentInChildren<Tavrick::Game::Levels::FireTruckGearsController>(true);
    // Must exist before OnEnable, which subscribes to it.
    _states = std::make_unique<Tavrick::Gameplay::StateMachineGeneric<FireTrackInputState>>(true);
}

void FireTrackController::OnEnable() {
    if (_gearsController)
        _listeners += _gearsController->OnGearChanged.Subscribe([this] { OnGearChanged(); });
    if (_cameraController)
        _listeners += _cameraController->OnStateChanged.Subscribe([this] { OnCameraStateChanged(); });
    _listeners += _states->OnStateChanged.Subscribe(
        [this](FireTrackInputState previous, FireTrackInputState state) { OnStateEntered(previous, state); });
}

void FireTrackController::OnDisable() {
    // This also drops the listener on the state machine itself, so while the component is disabled
    // a state change no longer runs OnStateEntered.
    _listeners.Clear();
}

// Only moves the camera. The engine starts when the camera reports the GearsHandle view to
// OnCameraStateChanged.
void FireTrackController::Activate() {
    if (_cameraController) _cameraController->ChangeState(CameraState::GearsHandle, true, 0);
}

void FireTrackController::Deactivate() {
    // Set directly instead of through the camera's event, so the truck parks even with no camera
    // assigned.
    _states->SetState(FireTrackInputState::Parking);
    if (_cameraController) _cameraController->ChangeState(CameraState::Start, false, 0);
}

void FireTrackController::SetFirePoint(Engine::Transform*) {
    if (_cameraController) _cameraController->ChangeState(CameraState::FirePoint, true, 0);
}

void FireTrackController::ResetAll() {
    if (_gearsController) _gearsController->SetParking();
    _currentSteeringAngle = 0;
    // A steer left over from the last drive would turn the wheels again at the next start.
    _currentSteerDir = 0;
    _currentSpeed = 0;
    // Reads the steering angle, so it has to follow the line that zeroes it.
    RotateSteeringWheel();
    ResetBrakes();
    for (WheelColldierData& axle : _wheels)
        if (axle.isFrontWheels) axle.Steer(0);
}

void FireTrackController::ResetBrakes() {
    for (WheelColldierData& axle : _wheels) axle.ResetBrakes();
}

void FireTrackController::RotateSteeringWheel() {
    // A steering angle of 15 degrees shows as 30 on the steering wheel.
    if (_steeringWheel) _steeringWheel->SetLocalEulerAngles({0, 0, 2 * _currentSteeringAngle});
}

// Takes the angle as given, without doubling it, and turns about y instead of z.
// FireTrackPathController uses this during its runs.
void FireTrackController::RotateWheel(float angle) {
    if (_steeringWheel) _steeringWheel->SetLocalEulerAngles({0, angle, 0});
}

void FireTrackController::OnCameraStateChanged() {
    switch (_cameraController->State()) {
        case CameraState::Start:
            _states->SetState(FireTrackInputState::Parking);
            OnOutOfCabin.Invoke();
            break;
        case CameraState::GearsHandle:
            _states->SetState(FireTrackInputState::StartEngine);
            OnSitInCabin.Invoke();
            break;
        // Leaves the state alone: OnGearChanged enters ForwardGear before it asks for this view,
        // and the gear must survive the camera move.
        case CameraState::Cabin:
            OnSitInCabin.Invoke();
            break;
        case CameraState::FirePoint:
            _states->SetState(FireTrackInputState::Parking);
            OnOutOfCabin.Invoke();
            OnMoveToFirePoint.Invoke();
            break;
        default:
            break;
    }
}

void FireTrackController::OnGearChanged() {
    _states->SetState(FireTrackInputState::ForwardGear);
    if (_cameraController) _cameraController->ChangeState(CameraState::Cabin, true, 0);
}

void FireTrackController::OnStateEntered(FireTrackInputState, FireTrackInputState state) {
    switch (state) {
        case FireTrackInputState::Parking:
            ResetAll();
            _engineStarted = false;
            if (_rigidbody) _rigidbody->SetIsKinematic(true);
            // Comes after ResetAll, which sets the speed to 0 and would wipe this value.
            _currentSpeed = _startEngineSpeed;
            break;
        case FireTrackInputState::StartEngine:
            _engineStarted = true;
            // FixedUpdate multiplies the speed by the gear, so in gear 0 the wheels are given 0
            // whatever the speed is; in gear 1 they get the speed unchanged.
            _currentGear = 0;
            if (_rigidbody) _rigidbody->SetIsKinematic(false);
            ResetBrakes();
            break;
        case FireTrackInputState::ForwardGear:
            _currentGear = 1;
            break;
        case FireTrackInputState::StartMove:
            ResetBrakes();
            // A truck with no speed begins at `_startEngineSpeed`; one that already has some goes
            // straight to `_maxSpeed`.
            _currentSpeed = _currentSpeed <= 0 ? _startEngineSpeed : _maxSpeed;
            break;
        default:
            break;
    }
}

void FireTrackController::Update() {
    if (!_engineStarted) return;
    if (_states->CurrentState() == FireTrackInputState::StartEngine && Engine::Input::GetMouseButtonDown(0)) {
        _states->SetState(FireTrackInputState::StartMove);
        _currentSpeed =
            Engine::Mathf::Lerp(_currentSpeed, _maxSpeed, Engine::Time::deltaTime * _fadeOutStartSpeed);
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        _states->SetState(FireTrackInputState::Brake);
    }
}

void FireTrackController::FixedUpdate() {
    if (!_engineStarted) return;
    const float dt = Engine::Time::deltaTime;
    const FireTrackInputState state = _states->CurrentState();
    if (state == FireTrackInputState::Brake) {
        _currentSteerDir = Engine::Mathf::Lerp(_currentSteerDir, 0, dt * _fadeOutBrakeSpeed);
        // Each step removes a share of what is left: with dt 0.02 and a fade of 1, a speed of 10
        // becomes 9.8, then 9.604. That alone would only creep towards 0, so the next line cuts it
        // off at BrakeStopSpeed.
        _currentSpeed = Engine::Mathf::Lerp(_currentSpeed, 0, dt * _fadeOutBrakeSpeed);
        if (_currentSpeed <= BrakeStopSpeed) _currentSpeed = 0;
    } else if (state == FireTrackInputState::StartMove) {
        // Mouse movement adds up and stays when the mouse rests. At 0.9, a further 0.3 is clamped
        // to 1.
        _currentSteerDir =
            Engine::Mathf::Clamp(_currentSteerDir + Engine::Input::GetAxis("Mouse X"), -1.0f, 1.0f);
        _currentSpeed = Engine::Mathf::Lerp(_currentSpeed, _maxSpeed, dt * _fadeOutStartSpeed);
    }
    // Above 0.5 the truck slows only through the falling speed; from 0.5 down the brake torque is
    // added, on rear axles as well as front ones.
    const bool hold = state == FireTrackInputState::Brake && _currentSpeed <= BrakeHoldSpeed;
    for (WheelColldierData& axle : _wheels) {
        if (axle.isFrontWheels) {
            axle.Move(_currentSpeed * static_cast<float>(_currentGear));
            axle.Steer(_currentSteeringAngle);
        }
        if (hold) axle.Brake(_brakePower);
    }
    // A steer of 0.5 gives 15 degrees. The loop above has already run, so the front wheels take
    // this angle on the next step.
    _currentSteeringAngle = _currentSteerDir * MaxSteeringAngle;
    RotateSteeringWheel();
}

void FireTrackController::OnCollisionEnter(const Engine::Collision&) {
    if (_engineStarted) _states->SetState(FireTrackInputState::Brake);
}
