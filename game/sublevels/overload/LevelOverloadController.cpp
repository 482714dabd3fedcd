/*
 * Runs one overload sublevel, from preparing the scene to raising the completed or failed event.
 * `FirstRun` starts an attempt; its routine builds the truck and interface, then calls the trucks
 * one by one. Each turn goes drive in, pour while pressed, stop, hint, drive out, and the same
 * truck object serves the next turn. `_attempt` numbers the attempts so late callbacks of an ended
 * one are ignored, and `_turnOpen` marks the only time in which water may flow.
 */
#include "game/sublevels/overload/LevelOverloadController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/hints/TutorialController.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/SublevelNumber.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/sublevels/overload/H2OFireTruck.h"
#include "game/sublevels/overload/H2OTank.h"
#include "game/sublevels/overload/OberloadTextHints.h"
#include "game/sublevels/overload/OverloadProgressPanel.h"
#include "game/sublevels/overload/OverloadSettings.h"
#include "platform/Haptics.h"
#include "ui/helpers/TapticPlatfrom.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::Sublevels {

namespace {

void Haptic(Platform::Haptics::Pattern pattern) {
    Platform::Haptics::Play(pattern);
}

}  // namespace

// Wraps a callback so that it runs only while the controller exists and the attempt it was made in
// is still current. `FirstRun` and `Deactivate` raise `_attempt`, which silences callbacks still
// pending. The deduced return type requires this definition to stand before its uses.
template <class Fn>
auto LevelOverloadController::InAttempt(Fn fn) {
    Engine::Ref<LevelOverloadController> self(this);
    const int attempt = _attempt;
    return [self, attempt, fn = std::move(fn)] {
        LevelOverloadController* level = self.Get();
        if (level && level->_attempt == attempt) fn(*level);
    };
}

// Missing settings count as zero sublevels, which `FirstRun` reports and then stops at.
int LevelOverloadController::TotalSubLevels() const {
    const OverloadSettings* settings = _settings.Get();
    return settings ? static_cast<int>(settings->levels.size()) : 0;
}

Game::Levels::TutorialController* LevelOverloadController::Tutorial() const {
    return ServiceLocator::Get<Game::Levels::TutorialController>(true);
}

// Null before the first truck is called, when the index is still -1. The pointer leads into
// `_currentSubLevel` and must not be kept across a new `FirstRun`, which replaces that data.
H2OTruckModel* LevelOverloadController::CurrentModel() {
    if (_currentModel < 0 || _currentModel >= static_cast<int>(_currentSubLevel.subLevels.size()))
        return nullptr;
    return &_currentSubLevel.subLevels[static_cast<size_t>(_currentModel)];
}

// Tests the next truck's index, so it turns true as soon as the last truck is called in. With
// three trucks that is when `_nextTruckIndex` reaches 3. A sublevel without trucks gives true from
// the start.
bool LevelOverloadController::IsLastTruck() const {
    return _nextTruckIndex >= static_cast<int>(_currentSubLevel.subLevels.size());
}

void LevelOverloadController::HideMetaGameButton() {
    if (UI::States::CrossViewUI* cross = _crossViewUI.Get())
        if (auto* button = cross->OpenMetaGameButton()) button->gameObject()->SetActive(false);
}

// Assigned references are kept; only missing ones are searched for, inactive children included.
void LevelOverloadController::Awake() {
    if (!_camera) _camera = GetComponentInChildren<Engine::Camera>(true);
    if (!_waterTank) _waterTank = GetComponentInChildren<H2OTank>(true);
}

// Empty unless the level has failed; `_burst` separates a burst truck from a tank that was not
// emptied.
std::string_view LevelOverloadController::FailureWord() const {
    if (_levelState != LevelState::LevelFailed) return {};
    return _burst ? "overfilled" : "water left";
}

// Begins a new attempt and can be called over a running one: it cancels the old routines and
// camera tweens and resets the turn state before picking the sublevel.
void LevelOverloadController::FirstRun() {
    // Raised before anything else, so callbacks left from the previous attempt no longer match.
    ++_attempt;
    if (!Game) Game = Engine::FindObjectOfType<GameController>(true);
    if (!_crossViewUI) _crossViewUI = Engine::FindObjectOfType<UI::States::CrossViewUI>(true);
    _attemptRoutine.Stop();
    _failRoutine.Stop();
    _cameraMove.Kill();
    _cameraTurn.Kill();
    _prevTruckFillAmount = 0.0f;
    _cameraIsSet = false;
    _isPressed = false;
    enableInput = false;
    _nextTruckIndex = 0;
    _currentModel = -1;
    _playStarted = false;
    _introDone = false;
    _firstTruckCalled = false;
    _turnOpen = false;
    _burst = false;
    _waterFillTapticDelay = 0.0f;
    gameObject()->SetActive(true);

    const OverloadSettings* settings = _settings.Get();
    const int total = TotalSubLevels();
    if (total == 0) {
        Engine::Debug::LogWarning("LevelOverloadController: no sublevels to play", this);
        return;
    }
    if (_subLevelIndex < 0 || _subLevelIndex >= total) {
        const int wrapped = Game::Levels::WrapSublevelNumber(_subLevelIndex, total);
        Engine::Debug::LogWarning("LevelOverloadController: sublevel " + std::to_string(_subLevelIndex) +
                                      " outside 0.." + std::to_string(total - 1) + ", sublevel " +
                                      std::to_string(wrapped) + " played",
                                  this);
        // Stored back, so the index names the sublevel really played.
        _subLevelIndex = wrapped;
    }
    // This is a copy: the trucks' fill levels and flags change here and leave the settings
    // untouched.
    _currentSubLevel = settings->levels[static_cast<size_t>(_subLevelIndex)];
    _attemptRoutine = StartCoroutine(AttemptRoutine(_attempt), "AttemptRoutine");
}

// Prepares the scene for the attempt, waits until the meta room is closed and then calls the first
// truck.
Engine::Task<void> LevelOverloadController::AttemptRoutine(int attempt) {
    OverloadSettings* settings = _settings.Get();
    H2OTank* tank = _waterTank.Get();
    // The product is clamped by the tank. With a factor of 1.5, an authored 0.5 starts at 0.75 and
    // 0.8 starts at 1. This must precede `ResetTank`, which refills to the maximum set here.
    if (tank) tank->SetMaxFill(_currentSubLevel.waterTankMaxFill * TankFillFactor);
    for (H2OTruckModel& truck : _currentSubLevel.subLevels) truck.Reset();
    if (tank) tank->ResetTank();
    if (Engine::Camera* camera = _camera.Get())
        if (Engine::Transform* start = _cameraStartPoint.Get())
            camera->transform()->SetPositionAndRotation(start->position(), start->rotation());

    // A restart without a `Deactivate` (or a template that stayed) must not leave two trucks.
    if (H2OFireTruck* old = _currentTruck.Get()) Engine::Destroy(old->gameObject());
    if (Engine::GameObject* old = _ui.Get()) Engine::Destroy(old);
    _currentTruck.Reset();
    _ui.Reset();
    if (Engine::Prefab* prefab = settings ? settings->truckPrefab.Get() : nullptr) {
        Engine::GameObject* truckObject = Engine::Instantiate(*prefab, _holder.Get());
        truckObject->SetActive(true);
        if (Engine::Transform* spawn = _truckStartSpawnPoint.Get())
            truckObject->transform()->SetPositionAndRotation(spawn->position(), spawn->rotation());
        _currentTruck = truckObject->GetComponent<H2OFireTruck>();
        // Attached after `ResetTank`, which would otherwise remove this truck from the splash
        // again.
        if (H2OFireTruck* truck = _currentTruck.Get(); truck && tank) tank->SetTruckWater(*truck);
    }
    if (Engine::Prefab* prefab = settings ? settings->overloadUIPrefab.Get() : nullptr) {
        Engine::GameObject* ui = Engine::Instantiate(*prefab, _holder.Get());
        _ui = ui;
        if (auto* canvas = ui->GetComponent<Engine::Canvas>()) {
            canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = _camera;
        }
        ui->SetActive(true);
        _uiProgress = ui->GetComponentInChildren<OverloadProgressPanel>(true);
        _hints = ui->GetComponentInChildren<OberloadTextHints>(true);
        if (OverloadProgressPanel* panel = _uiProgress.Get())
            panel->SetCars(static_cast<int>(_currentSubLevel.subLevels.size()));
        if (OberloadTextHints* hints = _hints.Get()) hints->HideAll();
    }
    if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance()) {
        // Stays disabled until the truck has arrived under the tank, or `Show` enables it.
        overlay->disableTapToPlay = true;
        overlay->Hide(false);
    }

    while (Game && Game->IsMetaRoomOpen()) co_await Engine::NextFrame();
    // During the wait a new attempt may have begun, or `Show` may already have called the first
    // truck; calling again would skip a truck.
    if (attempt != _attempt || _firstTruckCalled) co_return;
    StartMoveToWaterTank();
}

// Opens the next turn: advances the indices, readies the truck and sends it to the tank. The first
// call also moves the camera to its playing position.
void LevelOverloadController::StartMoveToWaterTank() {
    _firstTruckCalled = true;
    H2OFireTruck* truck = _currentTruck.Get();
    const OverloadSettings* settings = _settings.Get();
    if (!truck || !settings || IsLastTruck()) return;
    // `IsLastTruck` was false just above, so this index is in range and `CurrentModel` cannot be
    // null below.
    _currentModel = _nextTruckIndex;
    ++_nextTruckIndex;
    truck->Initialize(settings->waterTruckData, 0.0f, CurrentModel()->maxFill);
    const float duration = settings->truckMoveInDuration;

    // Set once a truck has arrived, so the camera moves in with the first truck and stays put for
    // the later ones.
    if (!_cameraIsSet) {
        Engine::Camera* camera = _camera.Get();
        Engine::Transform* end = _cameraEndPoint.Get();
        if (camera && end) {
            _cameraMove.Kill();
            _cameraTurn.Kill();
            _cameraMove = Engine::Tweens::Move(camera->transform(), end->position(), duration)
                              .SetEase(Engine::Ease::Linear);
            // Move and turn last equally long, so the end of the turn alone reports the end of the
            // intro.
            _cameraTurn =
                Engine::Tweens::Rotate(camera->transform(), end->eulerAngles(), duration)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(InAttempt([](LevelOverloadController& level) { level.OnCameraIntroEnd(); }));
        } else {
            // With no camera or end point the intro counts as over at once, while the truck is
            // still on its way.
            OnCameraIntroEnd();
        }
    }
    if (Engine::Transform* target = _truckWaterTanlTargetPoint.Get())
        truck->MoveTo(*target, duration, InAttempt([](LevelOverloadController& level) {
            // The turn opens on arrival and not earlier; until then a press pours nothing.
            level.enableInput = true;
            level._turnOpen = true;
            if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance())
                overlay->disableTapToPlay = false;
            level._cameraIsSet = true;
        }),
                      Engine::Ease::Linear);
}

void LevelOverloadController::OnCameraIntroEnd() {
    _cameraMove = {};
    _cameraTurn = {};
    // From here on, a click on the start overlay or a later `Show` may start play.
    _introDone = true;
    if (gameObject()->activeSelf()) {
        // A newly shown overlay starts play from its own control; one already up (or none in
        // the scene) leaves it to us.
        Game::Levels::TutorialController* tutorial = Tutorial();
        if (!tutorial || !tutorial->ShowOverloadTutorial(false)) StartPlay();
    }
    HideMetaGameButton();
}

// Starts play at most once per attempt. The flag is set before the call, so a nested call returns
// at once.
void LevelOverloadController::StartPlay() {
    if (_playStarted) return;
    _playStarted = true;
    if (GameController* game = Game.Get())
        game->OnStartNewLevel();
    else
        Activate();  // no game controller in the scene: the level starts itself
}

// The tutorial is hidden on any click, but play starts only after the camera intro and while the
// level is visible.
void LevelOverloadController::OnStartOverlayClicked() {
    if (Game::Levels::TutorialController* tutorial = Tutorial()) tutorial->HideOverloadTutorial(true);
    if (_introDone && gameObject()->activeInHierarchy()) StartPlay();
}

// Enables input, though `Update` still waits for an open turn. The time noted here starts the
// `InputDelay` period.
void LevelOverloadController::Activate() {
    _levelState = LevelState::StartLevel;
    _playStarted = true;
    gameObject()->SetActive(true);
    enableInput = true;
    HideMetaGameButton();
    _ActivateTime = Engine::Time::realtimeSinceStartup;
}

// Ends the attempt in whatever phase it is, hides the level and destroys the truck and the
// interface made for it.
void LevelOverloadController::Deactivate() {
    ++_attempt;  // whatever the ended attempt still had running stays quiet
    _attemptRoutine.Stop();
    _failRoutine.Stop();
    _cameraMove.Kill();
    _cameraTurn.Kill();
    _cameraIsSet = false;
    _isPressed = false;
    _turnOpen = false;
    _levelState = LevelState::LevelEnd;
    if (H2OTank* tank = _waterTank.Get()) tank->CloseCrane();
    gameObject()->SetActive(false);
    if (H2OFireTruck* truck = _currentTruck.Get()) Engine::Destroy(truck->gameObject());
    if (Engine::GameObject* ui = _ui.Get()) Engine::Destroy(ui);
    _currentTruck.Reset();
    _ui.Reset();
}

// Brings the level back after `Hide` and picks up the start where it was interrupted: the first
// truck is called if it has not come, or play is started if the intro is over.
void LevelOverloadController::Show() {
    if (gameObject()->activeSelf()) return;
    if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance()) overlay->disableTapToPlay = false;
    gameObject()->SetActive(true);
    // Play not yet started in this attempt (a restart is still `LevelEnd` until it starts).
    if (!_playStarted && _attempt > 0 && _levelState != LevelState::LevelFailed &&
        _levelState != LevelState::LevelComplete) {
        if (!_firstTruckCalled && _attempt > 0 && _currentTruck) {
            // The meta room opened before the first truck came; it comes now.
            StartMoveToWaterTank();
        } else if (_introDone) {
            Game::Levels::TutorialController* tutorial = Tutorial();
            if (!tutorial || !tutorial->ShowOverloadTutorial(false)) StartPlay();
        }
    }
    HideMetaGameButton();
    // Input returns only if play is running and a truck stands ready. Shown again between two
    // trucks, the level waits for the next arrival to enable it.
    enableInput = _levelState == LevelState::StartLevel && _turnOpen;
}

void LevelOverloadController::Hide() {
    if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance()) {
        overlay->Hide(false);
        overlay->disableTapToPlay = true;
    }
    gameObject()->SetActive(false);
    enableInput = false;
}

// Raises the completion event directly, without looking at the tank or changing `_levelState`.
void LevelOverloadController::CompleteLevel() {
    OnLevelCompleteEvent.Invoke();
}

void LevelOverloadController::Update() {
    // Pouring never outlives the finger, whatever this frame's input step would skip.
    if (_isPressed && !Engine::Input::GetMouseButton(0)) {
        // Handled before the checks below, so a release ends the turn even while input is disabled
        // or the pointer is over the interface.
        StopFillWaterLogic();
        return;
    }
    // A press pours only into a truck that stands under the tank with its turn open.
    if (!enableInput || !_turnOpen || Engine::EventSystem::current().IsPointerOverGameObject()) return;
    if (Game::Levels::TutorialController* tutorial = Tutorial();
        tutorial && tutorial->IsOverloadTutorVisible())
        return;
    // Ignores presses shortly after `Activate`, so the tap that started play does not pour at
    // once.
    if (Engine::Time::realtimeSinceStartup - _ActivateTime < InputDelay) return;
    // Tests the held state, not the moment of pressing: a finger already down starts pouring as
    // soon as the conditions above are met.
    if (Engine::Input::GetMouseButton(0)) {
        _isPressed = true;
        if (H2OTank* tank = _waterTank.Get()) tank->OpenCrane();
    }
}

// Pours after `Update` has settled the press state, so no water flows in the frame of the release.
void LevelOverloadController::LateUpdate() {
    const H2OTank* tank = _waterTank.Get();
    if (_isPressed && tank && !tank->IsEmpty()) UpdateFillWaterLogic();
}

// Pours one frame of water: takes it from the tank, credits it to the truck, updates the visuals
// and then checks whether the turn is over.
void LevelOverloadController::UpdateFillWaterLogic() {
    H2OTank* tank = _waterTank.Get();
    H2OTruckModel* model = CurrentModel();
    const OverloadSettings* settings = _settings.Get();
    if (!tank || !model || !settings) return;
    const float poured = tank->GetFillOutProgress(settings->fillSpeed);
    tank->UpdateFillOutWater();
    // The tank reports everything poured in this attempt, so the earlier trucks' share is taken
    // off: 0.55 poured in total with 0.4 already counted leaves 0.15 in this truck.
    model->FillWater(poured - _prevTruckFillAmount);
    H2OFireTruck* truck = _currentTruck.Get();
    // Must come before `UpdateTruckSides`, which reads the height set here.
    if (truck) truck->UpdateWaterFill(model->progressFill, model->maxFill);

    _waterFillTapticDelay += Engine::Time::deltaTime;
    // Limits the light taps to one per delay while water flows; `StopFillWaterLogic` also restarts
    // the count.
    if (_waterFillTapticDelay >= settings->waterFillTapticSecondsDelay) {
        _waterFillTapticDelay = 0.0f;
        Game::Helpers::TapticPlatfrom::Light();
    }
    if (truck) truck->UpdateTruckSides();

    // Checked before the empty tank, so a truck over-filled by the very last water still bursts.
    if (model->isOverLoaded) {
        OnTruckBlowUp();
        return;
    }
    // An emptied tank ends the turn without waiting for the finger to lift.
    if (tank->IsEmpty()) StopFillWaterLogic();
}

// Closes the turn after a release, an empty tank or a burst, and decides what follows. A burst
// truck stays where it is; otherwise the truck drives out, with or without a hint first.
void LevelOverloadController::StopFillWaterLogic() {
    _waterFillTapticDelay = 0.0f;
    _isPressed = false;
    H2OTruckModel* model = CurrentModel();
    // Only an open turn ends: the pour of one turn is counted once.
    if (!model || !_turnOpen) return;
    _turnOpen = false;
    // Adds this truck's water to the amount already accounted for, so the next truck starts
    // counting at zero.
    _prevTruckFillAmount += model->progressFill;
    H2OTank* tank = _waterTank.Get();
    if (tank) tank->CloseCrane();
    if (model->isOverLoaded) {
        if (H2OFireTruck* truck = _currentTruck.Get()) truck->BlowUp();
        // Returns before the success haptic and the drive-out; `OnTruckBlowUp` takes care of the
        // failure.
        return;
    }
    Haptic(Platform::Haptics::Pattern::Success);
    // Stays off until the next truck arrives.
    enableInput = false;
    // The last truck gets no hint when water remains in the tank: it drives out directly and the
    // level then fails.
    if ((tank && tank->IsEmpty()) || !IsLastTruck()) {
        ShowHints();
        return;
    }
    if (OberloadTextHints* hints = _hints.Get()) hints->HideAll();
    MoveOutTruck();
}

// Rates the fill, and the truck leaves through the callback passed to the hint. If the hints are
// missing it leaves at once, so the turn cannot get stuck.
void LevelOverloadController::ShowHints() {
    const H2OTruckModel* model = CurrentModel();
    const OverloadSettings* settings = _settings.Get();
    OberloadTextHints* hints = _hints.Get();
    auto driveOut = InAttempt([](LevelOverloadController& level) { level.MoveOutTruck(); });
    if (!model || !settings || !hints) {
        driveOut();
        return;
    }
    // 0.15 in a truck for 0.2 gives 0.75, which is compared with `PerfectRatio`. A truck without
    // capacity gets 0 and not a division by zero.
    const float ratio = model->maxFill > 0.0f ? model->progressFill / model->maxFill : 0.0f;
    if (ratio < PerfectRatio)
        hints->ShowAlmostThere(settings->textHintDuration, driveOut);
    else
        hints->ShowPerfect(settings->textHintDuration, driveOut);
}

void LevelOverloadController::MoveOutTruck() {
    const H2OTank* tank = _waterTank.Get();
    const bool empty = tank && tank->IsEmpty();
    // The index passed is that of the current truck. When the last truck leaves water behind, the
    // panel is not advanced.
    if (!IsLastTruck() || empty)
        if (OverloadProgressPanel* panel = _uiProgress.Get()) panel->SetProgress(_nextTruckIndex - 1);
    H2OFireTruck* truck = _currentTruck.Get();
    Engine::Transform* out = _truckMoveOutSpawnPoint.Get();
    const OverloadSettings* settings = _settings.Get();
    // With nothing to animate, the turn still finishes, just without the drive.
    if (!truck || !out || !settings) {
        OnTruckMoveOut();
        return;
    }
    truck->MoveTo(*out, settings->truckMoveOutDuration,
                  InAttempt([](LevelOverloadController& level) { level.OnTruckMoveOut(); }),
                  Engine::Ease::InBack);
}

// Puts the truck back at its spawn point for the next turn, or ends the level. An empty tank ends
// it even if trucks are still to come.
void LevelOverloadController::OnTruckMoveOut() {
    if (OberloadTextHints* hints = _hints.Get()) hints->HideAll();
    if (H2OFireTruck* truck = _currentTruck.Get())
        if (Engine::Transform* spawn = _truckStartSpawnPoint.Get())
            truck->transform()->SetPosition(spawn->position());
    const H2OTank* tank = _waterTank.Get();
    if (IsLastTruck() || (tank && tank->IsEmpty())) {
        LevelComplete();
        return;
    }
    StartMoveToWaterTank();
}

// Decides the outcome: only an empty tank wins, and water left over fails the level. A missing
// tank counts as a failure too.
void LevelOverloadController::LevelComplete() {
    enableInput = false;
    const H2OTank* tank = _waterTank.Get();
    if (tank && tank->IsEmpty()) {
        _levelState = LevelState::LevelComplete;
        OnLevelCompleteEvent.Invoke();
    } else {
        _levelState = LevelState::LevelFailed;
        OnLevelFailedEvent.Invoke();
    }
}

// Fails the level at once but raises the event only after a delay. `StopFillWaterLogic` sees the
// over-filled model and bursts the truck.
void LevelOverloadController::OnTruckBlowUp() {
    Haptic(Platform::Haptics::Pattern::Failure);
    _levelState = LevelState::LevelFailed;
    _burst = true;
    if (OberloadTextHints* hints = _hints.Get())
        if (const OverloadSettings* settings = _settings.Get())
            hints->ShowOverloaded(settings->textHintDuration);
    enableInput = false;
    StopFillWaterLogic();
    _failRoutine.Stop();
    _failRoutine = StartCoroutine(FailLater(_attempt), "FailLater");
}

// Waits in real time, so a changed time scale does not stretch the delay. A restart during the
// wait changes `_attempt` and the event is not raised.
Engine::Task<void> LevelOverloadController::FailLater(int attempt) {
    co_await Engine::WaitForSecondsRealtime(FailDelay);
    if (attempt != _attempt) co_return;
    // The handle is dropped first, so a listener that restarts or deactivates the level does not
    // stop the routine that is still raising the event.
    _failRoutine = {};
    OnLevelFailedEvent.Invoke();
}

}  // namespace Tavrick::Sublevels
