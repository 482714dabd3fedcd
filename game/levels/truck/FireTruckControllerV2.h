#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/physics/Physics.h"

namespace Engine {
class IVehicleController;
class Prefab;
}  // namespace Engine

namespace Tavrick {
class IGameData;
}

class UpgradeObject;

namespace Tavrick::Game::Levels {

class CameraController;
class FireTruckGearsController;
class FiretruckSignlal;
class Speedometer;
class TutorialController;

/// The player's redi vidur: one-finger input to the vehicle (hold to drive, slide to steer,
/// release to brake), crashes, the dashboard needles and the drive haptics, and the truck's
/// reactions to its camera's views.
class FireTruckControllerV2 : public Engine::Behaviour {
public:
    static constexpr double FirePointDelay = 0.35;
    static constexpr float MinTapticSpeed = 2.0f;

    /// Nothing raises it; the main level forwards it to its traffic.
    Engine::Event<const std::vector<Engine::RaycastHit>&> OnSignalActivated;
    Engine::Event<> OnCarCrushAction;
    Engine::Event<> OnFirePointSwitched;
    /// Raised when the stuck timer after a crash runs out; nothing listens to it.
    Engine::Event<> OnStuckToObstacles;

    float _stuckDetectDelay = 1.0f;
    float _trafficCarsDetectorRadius = 1.0f;
    Engine::Ref<Engine::Transform> _trafficCarsDetector;
    float _slowDownSteerToZeroSpeed = 5.0f;
    float _autoBrakesSpeed = 2.0f;
    Engine::Ref<Engine::IVehicleController> _controller;
    Engine::Ref<UpgradeObject> UpgradeView;
    Engine::Ref<UpgradeObject> UpgradePumpView;
    Engine::Ref<CameraController> cameraController;
    int CrushMask = 0;
    Engine::Ref<FireTruckGearsController> gearsHandleController;
    Engine::Ref<Engine::GameObject> _hands;
    Engine::Ref<FiretruckSignlal> _signal;
    std::vector<Engine::Ref<Speedometer>> _speedometers;
    float _tapticTime = 0;
    float _stuckDetectTimer = 0;
    float _steerDelta = 0;
    bool _inputEnabled = false;
    Engine::Ref<Engine::GameObject> _realTruck;
    Engine::Ref<Engine::GameObject> _customTruck;
    Engine::Ref<Engine::GameObject> WaterParticle;
    /// Builds the copy of the spray that a hose upgrade adds.
    const Engine::Prefab* WaterParticlePrefab = nullptr;
    Engine::Ref<TutorialController> _tutorial;
    bool _lockBeepTutorial = false;
    Engine::Ref<Tavrick::IGameData> GameData;

    float CurrSpeed() const;
    void Freeze();
    void UnFreeze();
    void EnableCamera();
    void DisableCamera();
    void EnableSounds();
    void DisableSounds();
    void ResetToDefaultView(bool blending);
    void ChangeCabinView();
    void GotoFirePoint(Engine::Transform* point);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    float HorizontalInput(float dt) const;
    void Moving(float dt);
    void Braking(float dt);
    void Stop(float dt);
    void Meters(float dt);
    void OnSpeedUpgrade();
    void OnPompUpgrade();
    void OnGearChanged();
    void OnSignalPushed();
    void OnCameraStateChanged();
    void OnCameraStateTimeChanged();
    void SetMaxSpeedFrom(float baseSpeed);
    float BaseSpeed(bool bonus);
    Engine::Task<void> GoToFirePointLater(uint32_t generation);

    Engine::SubscriptionSet _listeners;
    Engine::SubscriptionSet _upgradeListeners;
    Engine::RoutineHandle _firePointDelay;
    bool _warnedNoGameData = false;
};

}  // namespace Tavrick::Game::Levels
