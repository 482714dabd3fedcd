#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

class ShooterBombController;
class ShooterSublevel;
class ShooterUIManager;
class TrajectorySimulation;

/// The shooter's logic: aiming from the pointer, the throw, the bomb's flight and burst, and
/// the running copy of the selected yard.
class LevelShooterController : public Engine::Behaviour {
public:
    static constexpr float FlightTime = 3.0f;
    static constexpr float ResetDelay = 0.5f;
    static constexpr float BurstTime = 0.4f;

    Engine::Ref<ShooterUIManager> _shooterUIManager;
    Engine::Ref<Engine::GameObject> _bombObject;
    Engine::Ref<ShooterBombController> bombController;
    Engine::Ref<Engine::Rigidbody> bombBallRigid;
    Engine::Ref<Engine::Transform> _throwStartPoint;
    Engine::Ref<Engine::Transform> _targetCamera;
    Engine::Event<> OnLevelCompletedHandler;
    /// Templates whose root carries a `ShooterSublevel`.
    std::vector<Engine::Ref<Engine::Prefab>> sublevelsArray;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDeleteOnStart;
    Engine::Vector3 throwPowerRatio;
    Engine::Vector3 dragStartPoint;
    Engine::Ref<TrajectorySimulation> trajectorySimulation;
    Engine::Ref<ShooterSublevel> currentSublevel;
    bool isBombReadyToThrow = true;
    bool enableInput = false;
    int firstClicksNum = 0;
    /// Off by default, so the level's `SubLevel` chooses the yard.
    bool forceLoadingLevelByNum = false;
    int forceLoadLevelNum = 1;
    const Engine::Vector3 initDragVector{69.4f, 196.2f, 0};
    const Engine::Vector3 initTrajectoryVelocityVector{-1.2f, 5, -5.8f};

    int TotalSubLevels() const { return static_cast<int>(sublevelsArray.size()); }

    void InitShooterController();
    void LoadSubLevel(int levelNum);
    void InitLevel();
    Engine::Vector3 CalculateVelocity() const;
    /// The clamped, camera-turned velocity for a pointer at `pointer` (screen pixels).
    Engine::Vector3 VelocityFor(Engine::Vector3 pointer) const;
    void ThrowBomb();
    void ResetBombPosition();
    void RestartSublevel();

    bool IsFlying() const { return !isBombReadyToThrow; }
    bool IsSublevelWon() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShootingLevelCompleted();
    void OnBombCollision();
    void OnFireExtinguishTrigger();
    /// Stops every bomb routine and puts the bomb, kinematic and ready, at the throw point.
    void ResetBomb();
    void ShowPreview(bool show);
    float BombDrag() const;
    Engine::Task<void> ThrowBombBallEnumerator();
    Engine::Task<void> ResetBombEnumerator();
    Engine::Task<void> BombExplosionEnumerator();
    void RestartBurst();

    Engine::RoutineHandle _flightTimer;
    Engine::RoutineHandle _pendingReset;
    Engine::RoutineHandle _burstRoutine;
    Engine::Subscription _sublevelCompleted;
    Engine::SubscriptionSet _bombSubscriptions;
};

}  // namespace Tavrick::Sublevels
