/*
 * Drives the player's truck from touch or mouse input, with the camera's state deciding when that
 * input counts. Update picks Moving, Braking or Stop from `_inputEnabled` and the pointer, and
 * each of them ends in Meters for the needles and haptics. The reset, cabin and fire-point calls
 * and the gear lever request camera states; the camera's events come back to OnCameraStateChanged,
 * which switches input, models, sounds and the speed limit. A crash freezes the body and starts
 * the stuck countdown. Awake has to resolve the horn and the lever before OnEnable subscribes to
 * them.
 */
#include "game/levels/truck/FireTruckControllerV2.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IVehicleController.h"
#include "engine/physics/Rigidbody.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/hints/TutorialController.h"
#include "game/levels/settings/CheatsHelper.h"
#include "game/levels/settings/IVibrationService.h"
#include "game/levels/truck/FireTruckGearsController.h"
#include "game/levels/truck/FiretruckSignlal.h"
#include "game/levels/truck/Speedometer.h"
#include "game/levels/upgrades/UpgradeObject.h"
#include "ui/helpers/TapticPlatfrom.h"

namespace Tavrick::Game::Levels {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

IVibrationService* Vibration() { return ServiceLocator::Get<IVibrationService>(true); }

}  // namespace

void FireTruckControllerV2::Awake() {
    if (!_controller) _controller = GetComponent<Engine::IVehicleController>();
    SetActive(_hands, false);
    SetActive(_realTruck, false);
    SetActive(_customTruck, true);
    if (Engine::IVehicleController* vehicle = _controller.Get()) vehicle->StartEngine();
    _stuckDetectTimer = 0;
    if (!_signal) _signal = GetComponentInChildren<FiretruckSignlal>(false);
    if (!gearsHandleController) gearsHandleController = GetComponentInChildren<FireTruckGearsController>(true);
    _speedometers.clear();
    for (Speedometer* s : transform()->root()->gameObject()->GetComponentsInChildren<Speedometer>(true))
        _speedometers.emplace_back(s);
    GameData = ServiceLocator::Get<IGameData>(true);
    if (FireTruckGearsController* gears = gearsHandleController.Get()) gears->camera = cameraController;
    if (CameraController* cam = cameraController.Get()) cam->gameObject()->SetActive(false);
    // Upgrade listeners live from Awake to OnDestroy, unlike those of OnEnable, so an upgrade made
    // while the truck is disabled still takes effect. Each lambda checks `self` first, in case the
    // truck is gone when the event comes.
    Engine::Ref<FireTruckControllerV2> self(this);
    if (UpgradeObject* speed = UpgradeView.Get())
        _upgradeListeners += speed->OnUpgradeAction.Subscribe([self] {
            if (self) self->OnSpeedUpgrade();
        });
    if (UpgradeObject* pump = UpgradePumpView.Get())
        _upgradeListeners += pump->OnUpgradeAction.Subscribe([self] {
            if (self) self->OnPompUpgrade();
        });
}

// Until this lookup `_tutorial` is empty, so earlier camera events skip the hints. The engine
// started in Awake stays silent until the camera enters Start.
void FireTruckControllerV2::Start() {
    _tutorial = ServiceLocator::Get<TutorialController>(true);
    DisableSounds();
}

void FireTruckControllerV2::OnEnable() {
    Engine::Ref<FireTruckControllerV2> self(this);
    if (FiretruckSignlal* horn = _signal.Get())
        _listeners += horn->OnSignalPushed.Subscribe([self] {
            if (self) self->OnSignalPushed();
        });
    if (FireTruckGearsController* gears = gearsHandleController.Get())
        _listeners += gears->OnGearChanged.Subscribe([self] {
            if (self) self->OnGearChanged();
        });
    if (CameraController* cam = cameraController.Get()) {
        _listeners += cam->OnStateChanged.Subscribe([self] {
            if (self) self->OnCameraStateChanged();
        });
        _listeners += cam->OnStateTimeChanged.Subscribe([self] {
            if (self) self->OnCameraStateTimeChanged();
        });
    }
}

void FireTruckControllerV2::OnDisable() { _listeners.Clear(); }

void FireTruckControllerV2::OnDestroy() { _upgradeListeners.Clear(); }

float FireTruckControllerV2::CurrSpeed() const {
    Engine::IVehicleController* vehicle = _controller.Get();
    return vehicle ? vehicle->speed() : 0.0f;
}

// A kinematic body ignores forces, so the truck holds still whatever inputs it gets. Within this
// class only the FirePoint state calls UnFreeze; after a crash the truck stays frozen until that
// or an outside call.
void FireTruckControllerV2::Freeze() {
    if (Engine::IVehicleController* vehicle = _controller.Get())
        if (Engine::Rigidbody* body = vehicle->rigidbody()) body->SetIsKinematic(true);
}

void FireTruckControllerV2::UnFreeze() {
    if (Engine::IVehicleController* vehicle = _controller.Get())
        if (Engine::Rigidbody* body = vehicle->rigidbody()) body->SetIsKinematic(false);
}

void FireTruckControllerV2::EnableCamera() {
    if (CameraController* cam = cameraController.Get()) cam->gameObject()->SetActive(true);
}

void FireTruckControllerV2::DisableCamera() {
    if (CameraController* cam = cameraController.Get()) cam->gameObject()->SetActive(false);
}

void FireTruckControllerV2::EnableSounds() {
    if (Engine::IVehicleController* vehicle = _controller.Get())
        vehicle->SetEngineSoundMode(Engine::EngineSoundMode::On);
}

void FireTruckControllerV2::DisableSounds() {
    if (Engine::IVehicleController* vehicle = _controller.Get())
        vehicle->SetEngineSoundMode(Engine::EngineSoundMode::Off);
}

// Puts the truck back for a new attempt. Models, input and the steering hint are handled here; the
// Start branch of OnCameraStateChanged parks the lever, clears the stuck timer and turns the sound
// on.
void FireTruckControllerV2::ResetToDefaultView(bool blending) {
    SetActive(_realTruck, false);
    SetActive(_customTruck, true);
    _inputEnabled = false;
    if (TutorialController* tutorial = _tutorial.Get()) tutorial->HideSteeringTutorial(false);
    // A fresh attempt: the delayed fire-point move and gear change of the last one are void.
    _firePointDelay.Stop();
    if (CameraController* cam = cameraController.Get()) {
        cam->Invalidate();
        cam->ChangeState(CameraState::Start, blending, 0);
    }
}

void FireTruckControllerV2::ChangeCabinView() {
    _inputEnabled = false;
    if (CameraController* cam = cameraController.Get()) cam->ChangeState(CameraState::GearsHandle, true, 2);
}

void FireTruckControllerV2::GotoFirePoint(Engine::Transform* point) {
    DisableSounds();
    _inputEnabled = false;
    if (Engine::IVehicleController* vehicle = _controller.Get())
        if (Engine::Rigidbody* body = vehicle->rigidbody()) {
            body->SetIsKinematic(true);
            body->SetVelocity(Engine::Vector3::zero());
        }
    if (CameraController* cam = cameraController.Get()) {
        cam->firePointSnapTarget = point;
        cam->ChangeState(CameraState::BackFireTruck, true, 50);
    }
}

void FireTruckControllerV2::Update() {
    const float dt = Engine::Time::deltaTime;
    Engine::IVehicleController* vehicle = _controller.Get();
    if (vehicle) {
        if (_inputEnabled) {
            vehicle->SetHandbrakeInput(0);
            if (Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0) Moving(dt);
            else Braking(dt);
        } else {
            Stop(dt);
        }
    }
    // Zero means no countdown. With the default delay of 1 and dt 0.02 it runs out after about 50
    // frames, and resetting it to 0 makes the event fire once per crash.
    if (_stuckDetectTimer > 0) {
        _stuckDetectTimer -= dt;
        if (_stuckDetectTimer <= 0) {
            _stuckDetectTimer = 0;
            _inputEnabled = false;
            Freeze();
            OnStuckToObstacles.Invoke();
        }
    }
}

// Turns the pointer's sideways movement into a change of steering. A finger resting still is in
// none of the listed phases, so it falls through to the mouse axis, as does a desktop: an axis
// value of 2 at dt 0.02 gives 0.12.
float FireTruckControllerV2::HorizontalInput(float dt) const {
    if (Engine::Input::touchSupported() && Engine::Input::touchCount() > 0) {
        Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
            touch.phase == Engine::TouchPhase::Ended)
            return touch.deltaPosition.x * (dt * CheatsHelper::steerSmoothMultiplier);
    }
    return Engine::Input::GetAxis("Mouse X") * dt * 3;
}

// Needs a live vehicle, which Update has checked; the same goes for Braking, Stop and Meters.
// Steering accumulates across frames and stays in -1..1: 0.9 plus 0.3 gives 1, so excess sliding
// is not stored up and turning back responds at once.
void FireTruckControllerV2::Moving(float dt) {
    Engine::IVehicleController& vehicle = *_controller.Get();
    _steerDelta = Engine::Mathf::Clamp(_steerDelta + HorizontalInput(dt), -1.0f, 1.0f);
    vehicle.SetSteerInput(_steerDelta);
    vehicle.SetBrakeInput(0);
    vehicle.SetGasInput(1);
    Meters(dt);
}

void FireTruckControllerV2::Braking(float dt) {
    Engine::IVehicleController& vehicle = *_controller.Get();
    vehicle.SetGasInput(0);
    vehicle.SetAllowReverse(false);
    // Closes a share of the gap each frame: at the default speed 2 and dt 0.02 a brake of 0
    // becomes 0.04, and at speed 5 a steer of 1 becomes 0.9.
    vehicle.SetBrakeInput(Engine::Mathf::LerpUnclamped(vehicle.brakeInput(), 1.0f, dt * _autoBrakesSpeed));
    float steer = Engine::Mathf::LerpUnclamped(vehicle.steerInput(), 0.0f, dt * _slowDownSteerToZeroSpeed);
    vehicle.SetSteerInput(steer);
    // Carries the partly centred wheel over, so the next press steers on from there instead of
    // jumping back to the old angle.
    _steerDelta = vehicle.steerInput();
    Meters(dt);
}

void FireTruckControllerV2::Stop(float dt) {
    Engine::IVehicleController& vehicle = *_controller.Get();
    vehicle.SetSteerInput(0);
    _steerDelta = 0;
    vehicle.SetGasInput(0);
    vehicle.SetHandbrakeInput(1);
    Meters(dt);
}

void FireTruckControllerV2::Meters(float dt) {
    Engine::IVehicleController& vehicle = *_controller.Get();
    const float maxRpm = vehicle.maxEngineRPM();
    const float ratio = maxRpm > 0 ? vehicle.engineRPM() / maxRpm : 0.0f;
    const float speed = vehicle.speed();
    for (const Engine::Ref<Speedometer>& ref : _speedometers) {
        Speedometer* needle = ref.Get();
        if (!needle) continue;
        if (needle->type == SpeedometerType::RPM) needle->Progress(ratio, 0, 1);
        else needle->Progress(speed, 0, vehicle.topSpeed());
    }
    FiretruckSignlal* horn = _signal.Get();
    const bool hornHeld = horn && horn->isPushed;
    // Haptic ticks run only at MinTapticSpeed or faster and pause while the horn is held; either
    // break restarts the wait from 0.
    if (speed >= MinTapticSpeed && !hornHeld) {
        _tapticTime += dt;
        const float delay = CheatsHelper::TruckMoveTapticDelay;
        // Up to half of the RPM range the full delay applies; above it the ratio scales it, so 0.8
        // waits 0.8 of the delay.
        const float interval = ratio <= 0.5f ? delay : ratio * delay;
        if (_tapticTime >= interval) {
            Helpers::TapticPlatfrom::Light();
            _tapticTime = 0;
        }
    } else {
        _tapticTime = 0;
    }
}

void FireTruckControllerV2::OnCollisionEnter(const Engine::Collision& collision) {
    // Input goes off with the first crash, so further contacts are ignored until a camera state
    // turns it on again.
    if (!_inputEnabled || !::EngineExtensions::IsInLayerMask(CrushMask, collision.layer)) return;
    if (IVibrationService* vibration = Vibration()) vibration->Failure();
    if (Engine::IVehicleController* vehicle = _controller.Get()) vehicle->SetHandbrakeInput(1);
    _stuckDetectTimer = _stuckDetectDelay;
    Freeze();
    _inputEnabled = false;
    // Raised last: a listener may reset the truck at once, and its changes must not be overwritten
    // by the freeze and the timer above.
    OnCarCrushAction.Invoke();
}

void FireTruckControllerV2::OnCollisionExit(const Engine::Collision&) {
    // A crash has turned input off, so parting from the obstacle does not cancel its countdown;
    // with input back on, a leftover timer is dropped.
    if (_inputEnabled) _stuckDetectTimer = 0;
}

// Lifts the truck one unit along its own up axis. The new upgrade value reaches the vehicle when
// SetMaxSpeedFrom next runs, on entering Cabin or BackFireTruckBonus.
void FireTruckControllerV2::OnSpeedUpgrade() { transform()->SetPosition(transform()->position() + transform()->up()); }

void FireTruckControllerV2::OnPompUpgrade() {
    Engine::GameObject* spray = WaterParticle.Get();
    if (!spray || !WaterParticlePrefab) return;
    if (Engine::GameObject* copy = Engine::Instantiate(*WaterParticlePrefab, spray->transform()->parent()))
        copy->SetActive(true);
}

void FireTruckControllerV2::OnGearChanged() {
    if (TutorialController* tutorial = _tutorial.Get()) tutorial->HideGearsTutorial();
    if (CameraController* cam = cameraController.Get()) cam->ChangeState(CameraState::Cabin, true, 0);
}

void FireTruckControllerV2::OnSignalPushed() {
    if (IVibrationService* vibration = Vibration()) vibration->Heavy();
}

// Retries the lookup, since the service may not have been registered when Awake ran. Without it
// the factor is 1, and the warning is logged once per truck rather than at every state change.
float FireTruckControllerV2::BaseSpeed(bool bonus) {
    if (!GameData) GameData = ServiceLocator::Get<IGameData>(true);
    if (IGameData* data = GameData.Get()) return bonus ? data->GetBaseBonusSpeed() : data->GetBaseSpeed();
    if (!_warnedNoGameData) {
        Engine::Debug::LogWarning("FireTruckControllerV2: no game data; the speed factor is 1", this);
        _warnedNoGameData = true;
    }
    return 1.0f;
}

// The limit is upgrade value times base: 1.2 and 50 give 60. Without an upgrade object the base is
// used as it is.
void FireTruckControllerV2::SetMaxSpeedFrom(float baseSpeed) {
    Engine::IVehicleController* vehicle = _controller.Get();
    if (!vehicle) return;
    const UpgradeObject* speed = UpgradeView.Get();
    vehicle->SetMaxSpeed((speed ? speed->GetValue() : 1.0f) * baseSpeed);
}

void FireTruckControllerV2::OnCameraStateChanged() {
    CameraController* cam = cameraController.Get();
    if (!cam) return;
    Engine::IVehicleController* vehicle = _controller.Get();
    TutorialController* tutorial = _tutorial.Get();
    switch (cam->State()) {
        case CameraState::Start:
            SetActive(_hands, false);
            cam->transform()->SetParent(transform(), true);
            EnableSounds();
            _inputEnabled = false;
            // An unfinished countdown from the last attempt would otherwise freeze the new one.
            _stuckDetectTimer = 0;
            _lockBeepTutorial = false;
            if (FireTruckGearsController* gears = gearsHandleController.Get()) gears->SetParking();
            break;
        case CameraState::Cabin:
            SetActive(_realTruck, true);
            SetActive(_customTruck, false);
            if (vehicle) vehicle->SetTurboBoost(1);
            _inputEnabled = true;
            SetActive(_hands, true);
            SetMaxSpeedFrom(BaseSpeed(false));
            if (tutorial && tutorial->CheckIsGearsSteeringTutorial()) tutorial->ShowSteeringTutorial();
            break;
        case CameraState::GearsHandle:
            if (tutorial && tutorial->CheckIsGearsSteeringTutorial())
                if (FireTruckGearsController* gears = gearsHandleController.Get()) gears->HighlightGears();
            break;
        case CameraState::BackFireTruck:
            // Detached so the camera no longer moves with the truck; the Start and bonus branches
            // attach it again.
            cam->transform()->SetParent(nullptr, true);
            _firePointDelay.Stop();
            _firePointDelay = StartCoroutine(GoToFirePointLater(cam->Generation()), "GoToFirePointLater");
            break;
        case CameraState::BackFireTruckBonus:
            _inputEnabled = true;
            _stuckDetectTimer = 0;
            SetMaxSpeedFrom(BaseSpeed(true));
            cam->transform()->SetParent(transform(), true);
            break;
        case CameraState::FirePoint:
            _inputEnabled = false;
            // Lifts the freeze of GotoFirePoint; input stays off, so Stop holds the truck with the
            // handbrake.
            UnFreeze();
            OnFirePointSwitched.Invoke();
            break;
    }
}

// Swaps the models for these two views apart from the state change itself, so the previous model
// stays visible when the view begins to change.
void FireTruckControllerV2::OnCameraStateTimeChanged() {
    CameraController* cam = cameraController.Get();
    if (!cam) return;
    if (cam->State() == CameraState::GearsHandle) {
        SetActive(_customTruck, false);
        SetActive(_realTruck, true);
    } else if (cam->State() == CameraState::BackFireTruck) {
        SetActive(_customTruck, true);
        SetActive(_realTruck, false);
    }
}

Engine::Task<void> FireTruckControllerV2::GoToFirePointLater(uint32_t generation) {
    // Unscaled: the move goes on while an advertisement holds the game's time at 0.
    co_await Engine::WaitForSecondsUnscaled(FirePointDelay);
    CameraController* cam = cameraController.Get();
    if (!cam || cam->Generation() != generation) co_return;
    cam->ChangeState(CameraState::FirePoint, true, 0);
}

}  // namespace Tavrick::Game::Levels
