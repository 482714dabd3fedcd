/*
 * Turns pointer drags into bomb throws and takes each throw through flight, burst and return to
 * the launcher. Three coroutines share this: a flight timer, a delayed reset after a hit, and the
 * burst, with handles that let one event cancel another's wait. The isBombReadyToThrow flag is the
 * lock between them, cleared by a throw and set again by the burst or a full reset. Set-up runs
 * InitShooterController, LoadSubLevel, then InitLevel, and enableInput opens Update. A win arrives
 * from the loaded yard's event and leaves through OnLevelCompletedHandler.
 */
#include "game/sublevels/shooter/LevelShooterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "game/levels/progression/SublevelNumber.h"
#include "game/sublevels/shooter/ShooterBombController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"
#include "game/sublevels/shooter/ShooterUIManager.h"
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"
#include "game/sublevels/shooter/ShootingOutlineController.h"
#include "game/sublevels/shooter/TrajectorySimulation.h"

namespace Tavrick::Sublevels {

using Engine::Vector3;

void LevelShooterController::Awake() {
    if (Engine::GameObject* bomb = _bombObject.Get()) {
        bombController = bomb->GetComponent<ShooterBombController>();
        bombBallRigid = bomb->GetComponent<Engine::Rigidbody>();
    }
    // Kinematic keeps the bomb waiting at the launcher instead of falling.
    if (Engine::Rigidbody* rb = bombBallRigid.Get()) rb->SetIsKinematic(true);
}

void LevelShooterController::Start() {
    // The listed objects are only switched off, not destroyed.
    for (const auto& ref : objectsToDeleteOnStart)
        if (Engine::GameObject* go = ref.Get()) go->SetActive(false);
}

void LevelShooterController::OnEnable() {
    // Cleared first so that a repeated enable cannot leave two handlers per event.
    _bombSubscriptions.Clear();
    ShooterBombController* bomb = bombController.Get();
    if (!bomb) return;
    bomb->HideExplosion();
    Engine::Ref<LevelShooterController> self(this);
    _bombSubscriptions += bomb->OnBombCollisionHandler.Subscribe([self] {
        if (auto* c = self.Get()) c->OnBombCollision();
    });
    _bombSubscriptions += bomb->OnTrashBinExplosion.Subscribe([self] {
        if (auto* c = self.Get()) c->OnFireExtinguishTrigger();
    });
}

void LevelShooterController::OnDisable() { _bombSubscriptions.Clear(); }

// Gives the preview the same drag as the real body, so the drawn arc follows the flight.
float LevelShooterController::BombDrag() const {
    const Engine::Rigidbody* rb = bombBallRigid.Get();
    return rb ? rb->drag() : 0.0f;
}

bool LevelShooterController::IsSublevelWon() const {
    const ShooterSublevel* s = currentSublevel.Get();
    return s && s->isLevelCompleted;
}

void LevelShooterController::ShowPreview(bool show) {
    if (TrajectorySimulation* preview = trajectorySimulation.Get()) preview->gameObject()->SetActive(show);
}

void LevelShooterController::InitShooterController() {
    // Zero makes Update take a new anchor and let one release pass before throws begin.
    firstClicksNum = 0;
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(true);
    ResetBomb();
    ShowPreview(true);
    if (ShooterUIManager* ui = _shooterUIManager.Get()) ui->InitShooterUIManager();
}

void LevelShooterController::ResetBomb() {
    // A restart, or leaving the level during a flight, must never leave the launcher locked.
    _flightTimer.Stop();
    _pendingReset.Stop();
    _burstRoutine.Stop();
    _flightTimer = {};
    _pendingReset = {};
    _burstRoutine = {};
    if (Engine::Rigidbody* rb = bombBallRigid.Get()) rb->SetIsKinematic(true);
    if (ShooterBombController* bomb = bombController.Get()) {
        bomb->Reset();
        bomb->HideExplosion();
    }
    if (Engine::Transform* start = _throwStartPoint.Get())
        if (Engine::GameObject* bomb = _bombObject.Get())
            bomb->transform()->SetPositionAndRotation(start->position(), Engine::Quaternion::identity());
    // The burst stopped above would have set this flag at its end, so it is set here instead.
    isBombReadyToThrow = true;
}

void LevelShooterController::LoadSubLevel(int levelNum) {
    // The forced number replaces the caller's before wrapping, so it is brought into range as
    // well.
    if (forceLoadingLevelByNum) levelNum = forceLoadLevelNum;
    const int count = TotalSubLevels();
    if (count == 0) return;
    levelNum = Game::Levels::WrapSublevelNumber(levelNum, count);
    // Unsubscribed before the old yard goes, so it can no longer report a win.
    _sublevelCompleted.Reset();
    if (ShooterSublevel* old = currentSublevel.Get()) Engine::Destroy(old->gameObject());
    currentSublevel.Reset();
    Engine::Prefab* prefab = sublevelsArray[levelNum].Get();
    // The old yard is already gone by now, so a failure from here on leaves no current yard.
    if (!prefab) return;
    Engine::GameObject* copy = Engine::Instantiate(*prefab, Vector3::zero(), Engine::Quaternion::identity(), transform());
    if (!copy) return;
    copy->transform()->SetLocalPosition(Vector3::zero());
    copy->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* sublevel = copy->GetComponent<ShooterSublevel>();
    currentSublevel = sublevel;
    if (!sublevel) return;
    Engine::Ref<LevelShooterController> self(this);
    _sublevelCompleted = sublevel->OnSublevelCompleted.Subscribe([self] {
        if (auto* c = self.Get()) c->ShootingLevelCompleted();
    });
}

void LevelShooterController::InitLevel() {
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(true);
    // Shows a fixed starting arc until the player drags.
    if (TrajectorySimulation* preview = trajectorySimulation.Get())
        preview->SimulatePath(initTrajectoryVelocityVector, BombDrag());
    if (ShooterSublevel* s = currentSublevel.Get()) s->InitSublevel();
}

// Since dragStartPoint is initDragVector minus the press position, p + d is initDragVector plus
// the drag. Pressed at (500, 300) and released at (600, 250), it gives 69.4 + 100 = 169.4 across
// and 196.2 - 50 = 146.2 along, before scaling. Screen y drives world z, and the upward speed is
// k.y whatever the drag.
Vector3 LevelShooterController::VelocityFor(Vector3 p) const {
    const Vector3 d = dragStartPoint;
    const Vector3 k = throwPowerRatio;
    Vector3 v{(p.x + d.x) * k.x, k.y, (p.y + d.y) * k.z};
    // Only the camera's turn about y is used, so its tilt does not change the throw's height.
    if (const Engine::Transform* cam = _targetCamera.Get())
        v = Engine::Quaternion::Euler(0, cam->eulerAngles().y, 0) * v;
    // Clamped after the turn, so the limits are in world axes: x of 5 becomes 3, and z of 1
    // becomes -2 while -7 stays.
    v.x = std::clamp(v.x, -4.0f, 3.0f);
    v.z = std::min(v.z, -2.0f);
    return v;
}

Vector3 LevelShooterController::CalculateVelocity() const { return VelocityFor(Engine::Input::mousePosition()); }

void LevelShooterController::Update() {
    // A pointer over the UI skips the whole frame, so letting go on a button throws nothing.
    if (!enableInput || Engine::EventSystem::current().IsPointerOverGameObject()) return;
    const Vector3 pointer = Engine::Input::mousePosition();
    // The first frame with input only sets the anchor; no press is needed for it.
    if (firstClicksNum == 0) {
        firstClicksNum = 1;
        dragStartPoint = initDragVector - pointer;
        return;
    }
    ShooterUIManager* ui = _shooterUIManager.Get();
    if (ui) ui->ShowTutorialText(false);
    if (Engine::Input::GetMouseButtonDown(0)) dragStartPoint = initDragVector - pointer;
    if (Engine::Input::GetMouseButton(0)) {
        if (firstClicksNum < 2) return;
        if (TrajectorySimulation* preview = trajectorySimulation.Get();
            preview && preview->gameObject()->activeInHierarchy())
            preview->SimulatePath(CalculateVelocity(), BombDrag());
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        // The first release is swallowed and moves the count from 1 to 2, so that tap costs no
        // bomb.
        if (firstClicksNum <= 1) {
            ++firstClicksNum;
            return;
        }
        // The decrement comes last because it spends a bomb: a release during a flight or after a
        // win stops earlier and costs nothing. Without a UI manager there is no throw.
        if (isBombReadyToThrow && !IsSublevelWon() && ui && ui->DecrementBombsCounter()) ThrowBomb();
    }
}

void LevelShooterController::ThrowBomb() {
    isBombReadyToThrow = false;
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(true);
    Engine::Rigidbody* rb = bombBallRigid.Get();
    // Physics has to own the body before it gets its velocity below.
    if (rb) rb->SetIsKinematic(false);
    if (ShooterBombController* bomb = bombController.Get()) bomb->Reset();
    if (rb) rb->SetVelocity(CalculateVelocity());
    ShowPreview(false);
    _flightTimer.Stop();
    _flightTimer = StartCoroutine(ThrowBombBallEnumerator(), "ThrowBombBallEnumerator");
    if (ShooterBombController* bomb = bombController.Get()) bomb->SetCollisionOccured(false);
}

// Ends a flight that met nothing within FlightTime; a collision or a fire trigger stops this timer
// first.
Engine::Task<void> LevelShooterController::ThrowBombBallEnumerator() {
    co_await Engine::WaitForSeconds(FlightTime);
    if (ShooterBombController* bomb = bombController.Get()) bomb->DoBombExplosion();
    RestartBurst();
}

void LevelShooterController::RestartBurst() {
    // Stops an earlier burst so that two never return the bomb at once.
    _burstRoutine.Stop();
    _burstRoutine = StartCoroutine(BombExplosionEnumerator(), "BombExplosionEnumerator");
}

void LevelShooterController::OnBombCollision() {
    _flightTimer.Stop();
    // Further hits during the delay do not restart it, so a bouncing bomb bursts ResetDelay after
    // its first hit.
    if (!_pendingReset.IsRunning()) _pendingReset = StartCoroutine(ResetBombEnumerator(), "ResetBombEnumerator");
}

void LevelShooterController::OnFireExtinguishTrigger() {
    _flightTimer.Stop();
    // Unlike a plain collision, this restarts the delay: a hit at 0 s and a trigger at 0.3 s give
    // a burst at 0.8 s.
    _pendingReset.Stop();
    _pendingReset = StartCoroutine(ResetBombEnumerator(), "ResetBombEnumerator");
}

Engine::Task<void> LevelShooterController::ResetBombEnumerator() {
    co_await Engine::WaitForSeconds(ResetDelay);
    RestartBurst();
}

Engine::Task<void> LevelShooterController::BombExplosionEnumerator() {
    if (ShooterBombController* bomb = bombController.Get()) bomb->DoBombExplosion();
    co_await Engine::WaitForSeconds(BurstTime);
    // Physics lets go of the body before it is moved, so leftover speed does not carry it off the
    // launcher.
    if (Engine::Rigidbody* rb = bombBallRigid.Get()) rb->SetIsKinematic(true);
    ResetBombPosition();
    if (ShooterBombController* bomb = bombController.Get()) bomb->ShowBomb();
    isBombReadyToThrow = true;
    // Read after the wait, so a win during the burst counts. A won yard gets no preview and no
    // failure check, even if its last bomb was spent.
    const bool won = IsSublevelWon();
    if (!won) ShowPreview(true);
    _pendingReset = {};
    if (!won)
        if (ShooterUIManager* ui = _shooterUIManager.Get()) ui->CheckIfLevelFailed();
}

void LevelShooterController::ResetBombPosition() {
    if (Engine::Transform* start = _throwStartPoint.Get())
        if (Engine::GameObject* bomb = _bombObject.Get())
            bomb->transform()->SetPositionAndRotation(start->position(), Engine::Quaternion::identity());
    // Anchors the drag at the present pointer position, so movement during the flight does not
    // count towards the next aim.
    dragStartPoint = initDragVector - Engine::Input::mousePosition();
    if (TrajectorySimulation* preview = trajectorySimulation.Get())
        preview->SimulatePath(initTrajectoryVelocityVector, BombDrag());
}

// Resets the loaded yard's triggers and highlights without creating a new copy; the bomb and its
// routines are not touched here.
void LevelShooterController::RestartSublevel() {
    if (ShooterSublevel* s = currentSublevel.Get()) {
        for (const auto& ref : s->fireExplosionTriggers)
            if (ShootingExplosionTrigger* t = ref.Get()) t->ResetExplosionTrigger();
        for (const auto& ref : s->objectsWithAvailableHighlight)
            if (ShootingOutlineController* c = ref.Get()) c->SetHighlight(false);
        s->highlightedObjects.clear();
    }
    if (ShooterUIManager* ui = _shooterUIManager.Get()) ui->ShowTutorialText(true);
}

// The bomb, preview and panel are put away before the event, so listeners find the launcher
// already hidden.
void LevelShooterController::ShootingLevelCompleted() {
    if (Engine::GameObject* bomb = _bombObject.Get()) bomb->SetActive(false);
    ShowPreview(false);
    if (ShooterUIManager* ui = _shooterUIManager.Get()) ui->HidePanelBombs();
    OnLevelCompletedHandler.Invoke();
}

}  // namespace Tavrick::Sublevels
