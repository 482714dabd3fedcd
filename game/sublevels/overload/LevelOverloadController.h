#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "game/levels/progression/ILevelController.h"
#include "game/sublevels/overload/H2OTruckLevelModel.h"
#include "game/sublevels/overload/LevelState.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavrick {
class GameController;
}
namespace Tavrick::Game::Levels {
class TutorialController;
}
namespace Tavrick::UI::States {
class CrossViewUI;
}

namespace Tavrick::Sublevels {

class H2OFireTruck;
class H2OTank;
class OberloadTextHints;
class OverloadProgressPanel;
class OverloadSettings;

/// The overload level: trucks drive in under the tank one after another, and while the finger is
/// held water pours into the truck under it; letting go ends that truck's turn. An over-filled
/// truck bursts and fails the level; an emptied tank wins it; water left after the last truck
/// fails it.
///
/// It shows no "TAP TO PLAY": play starts when the opening camera move ends, at once or from the
/// start overlay of the tutorial controller, and only once per attempt. Every callback of a tween
/// or routine is tied to the attempt that started it, so a restart never sees the last one's.
class LevelOverloadController : public Engine::Behaviour,
                                public ILevelController,
                                public IOpenCloseLevelBehavior {
public:
    /// Real seconds after `Activate` before a press counts.
    static constexpr double InputDelay = 0.5;
    /// Real seconds from a burst to the failure.
    static constexpr double FailDelay = 1.0;
    /// Share of a truck's capacity from which its turn was perfect.
    static constexpr float PerfectRatio = 0.8f;
    /// The authored tank fill is stretched by this much (the start is at most a full tank).
    static constexpr float TankFillFactor = 1.5f;

    Engine::Event<> OnLevelFailedEvent;
    /// Never raised.
    Engine::Event<> OnLevelStageCompleteEvent;
    Engine::Event<> OnLevelCompleteEvent;
    int _level = 1;
    int _currentLastLevel = 0;
    Engine::Ref<GameController> Game;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<OverloadSettings> _settings;
    Engine::Ref<Engine::Transform> _holder;
    Engine::Ref<Engine::Transform> _cameraStartPoint;
    Engine::Ref<Engine::Transform> _cameraEndPoint;
    Engine::Ref<Engine::Transform> _truckStartSpawnPoint;
    Engine::Ref<Engine::Transform> _truckWaterTanlTargetPoint;
    Engine::Ref<Engine::Transform> _truckMoveOutSpawnPoint;
    Engine::Ref<UI::States::CrossViewUI> _crossViewUI;
    Engine::Ref<H2OTank> _waterTank;
    int _subLevelIndex = 0;
    LevelState _levelState = LevelState::StartLevel;
    Engine::Ref<Engine::GameObject> _ui;
    Engine::Ref<OverloadProgressPanel> _uiProgress;
    Engine::Ref<OberloadTextHints> _hints;
    /// 1-based number of the truck at, or on its way to, the tank.
    int _nextTruckIndex = 0;
    bool _isPressed = false;
    bool enableInput = false;
    bool _cameraIsSet = false;
    /// The attempt's copy of its sublevel (the settings asset stays as authored).
    H2OTruckLevelModel _currentSubLevel;
    /// Index of the current truck in `_currentSubLevel.subLevels` (−1: none yet).
    int _currentModel = -1;
    Engine::Ref<H2OFireTruck> _currentTruck;
    float _waterFillTapticDelay = 0.0f;
    float _prevTruckFillAmount = 0.0f;
    double _ActivateTime = 0.0;

    // ILevelController
    bool IsTemplateLevel() const override { return false; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Overload; }
    int CurrentStage() const override { return 1; }
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return OnLevelFailedEvent; }
    Engine::Event<>& OnLevelStageComplete() override { return OnLevelStageCompleteEvent; }
    Engine::Event<>& OnLevelComplete() override { return OnLevelCompleteEvent; }
    int SubLevel() const override { return _subLevelIndex; }
    void SetSubLevel(int value) override { _subLevelIndex = value; }
    int TotalSubLevels() const override;
    int Level() const override { return _level; }
    void SetLevel(int value) override { _level = value; }
    int CurrentLastLevel() const override { return _currentLastLevel; }
    void SetCurrentLastLevel(int value) override { _currentLastLevel = value; }
    void FirstRun() override;
    void Activate() override;
    void Deactivate() override;
    void Show() override;
    void Hide() override;
    void CompleteLevel() override;

    // IOpenCloseLevelBehavior: nothing to do.
    void Open() override {}
    void Close() override {}

    /// The start overlay's control: closes the overlay and starts play, once per attempt and
    /// only once the opening camera move has ended.
    void OnStartOverlayClicked();

    /// The current truck's turn (null before the first truck).
    H2OTruckModel* CurrentModel();
    /// Whether this attempt's play has been started.
    bool IsPlayStarted() const { return _playStarted; }
    /// Whether a truck stands under the tank with its turn open.
    bool IsTurnOpen() const { return _turnOpen; }

    /// How the last attempt was lost, for the run report: "overfilled" (a truck burst) or
    /// "water left" (the last truck went with water in the tank); empty unless it was lost.
    std::string_view FailureWord() const;

    /// Fills the camera and the tank from the level's children where the scene left them out.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Task<void> AttemptRoutine(int attempt);
    Engine::Task<void> FailLater(int attempt);
    void StartMoveToWaterTank();
    void OnCameraIntroEnd();
    void StartPlay();
    void UpdateFillWaterLogic();
    void StopFillWaterLogic();
    void ShowHints();
    void MoveOutTruck();
    void OnTruckMoveOut();
    void LevelComplete();
    void OnTruckBlowUp();
    void HideMetaGameButton();
    bool IsLastTruck() const;
    Game::Levels::TutorialController* Tutorial() const;
    /// Runs `fn` on this level when it is still alive and in the same attempt.
    template <class Fn>
    auto InAttempt(Fn fn);

    int _attempt = 0;
    bool _playStarted = false;
    bool _introDone = false;
    bool _firstTruckCalled = false;
    /// A truck stands under the tank and its turn has not ended.
    bool _turnOpen = false;
    bool _burst = false;
    Engine::RoutineHandle _attemptRoutine;
    Engine::RoutineHandle _failRoutine;
    Engine::Tween _cameraMove;
    Engine::Tween _cameraTurn;
};

}  // namespace Tavrick::Sublevels
