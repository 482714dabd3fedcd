#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/contracts/IMetaRoomHost.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/progression/LevelKeyDrop.h"
#include "game/levels/states/MainUIState.h"

namespace Engine {
class GameObject;
}
namespace Tavrick {
class ILevelController;
}
namespace Tavrick::Effects {
class BaseConfettiController;
}
namespace Tavrick::Game::Levels {
class LevelsManager;
}
namespace Tavrick::Game::MetaRoom {
class MetaRoomController;
class MoveCat;
}  // namespace Tavrick::Game::MetaRoom
namespace Tavrick::UI::States {
class CrossViewUI;
class InGameUI;
class LevelFailedUI;
class MainUIStatesController;
class UIViewState;
}  // namespace Tavrick::UI::States

namespace Tavrick {

/// Runs every attempt at a level in the game scene: prepares the level the level manager hands
/// out, starts it on the player's tap, follows its win or loss, switches the main interface,
/// reports the level analytics, restarts and moves on, lets a chest-room key drop, and opens
/// the meta room over the level.
///
/// A win's pending steps (the cat scene's wait, the delay before the level-complete view) run
/// as one routine of this controller that a restart, a skip, a next level or a jump cancels, so
/// a win never lands on a fresh attempt.
class GameController : public Engine::Behaviour, public Injectable, public IMetaRoomHost {
public:
    static constexpr std::string_view MetaRoomOpenPrefKey = "meta-room-open-prefkey";

    bool _metaGameOpenedOnce = false;
    Engine::Ref<Engine::GameObject> _mainLight;
    Engine::Ref<Engine::GameObject> _cityContainer;
    Engine::Ref<Game::Levels::LevelsManager> _levelsManager;
    Engine::Ref<UI::States::MainUIStatesController> _mainUiStates;
    /// Shown after the cat scene of displayed level 2; its button calls `AfterGetCat(true)`.
    Engine::Ref<Engine::GameObject> GetCatView;
    InjectService<ChestRoom::IChestRoomService> _chestRoomService{this};
    InjectService<IGameData> _gameData{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Saves::ISaveService> Saves{this};
    InjectService<Services::IGameMetaRoomService> _metaGameService{this};
    Engine::Ref<Effects::BaseConfettiController> _confettiController;
    Engine::Ref<Game::MetaRoom::MetaRoomController> _metaGameController;
    Engine::Ref<Game::MetaRoom::MoveCat> Cat;

    /// The meta-room controller (null without one).
    Game::MetaRoom::MetaRoomController* MetaRoom() const;
    /// Whether the meta room is open over the level.
    bool IsMetaRoomOpen() const;
    /// The displayed level number of the attempt.
    int GetLvl() const { return _currentLevelId; }
    /// The displayed level on which the last chest-room key was picked up (−1: none).
    int KeysOnLevels() const { return _keyDrop.KeysOnLevels(); }
    /// The attempt's play time in seconds (running: the start time).
    float LevelTime() const { return _levelTime; }
    ILevelController* CurrentLevel() const;
    /// Whether a won attempt still waits for the cat scene or the level-complete delay.
    bool IsWinPending() const { return _pendingWin.IsRunning(); }

    /// The in-game view's start event: starts play of the current level.
    void StartLevel();
    void OnStartNewLevel();
    void OpenMetaGameRoom() override;
    void UnlockMetaElement(const std::string& id) override;
    /// Continues a win after the cat scene (the get-cat view's button), or at once.
    void AfterGetCat(bool IsCatGetted);
    /// The level manager's `OnLevelLoaded`, `OnNextLevel`, `OnLevelRestart`.
    void LoadLevel();
    void NextLevel();
    void RestartLevel();
    /// The city scenery is shown for main and bonus levels unless `forceHide`.
    void ShowHideCity(bool forceHide);
    void ShowMetaGameButton();
    /// Whether design events may still be sent for the displayed level.
    bool CanSendGADesignEvent() const;
    /// The application version with "." replaced by "_", computed once.
    const std::string& AppVersionKey();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> StartRoutine();
    Engine::Task<void> CatRoutine();
    Engine::Task<void> LevelCompleteRoutine();
    void PrepareCurrentLevel();
    void ListenToLevel(ILevelController& level);
    void StopListeningToLevel();
    void CancelPendingWin();
    void OnLevelFailedHandler();
    void OnLevelComplete();
    /// Every random draw of a level derives from the run's seed and the level's number: the
    /// generators are reseeded as the level is set up (`kLevelPlayDraws`) and as its
    /// level-complete screen opens (`kLevelCompleteDraws`), so a run restarted at level N plays it
    /// as an uninterrupted run does.
    static constexpr int kLevelPlayDraws = 0;
    static constexpr int kLevelCompleteDraws = 1;
    void SeedLevelDraws(int level, int part);
    void OnChestRoomKeyCollectedHandler();
    void OnUIStateChanged();
    void OnMetaGameActivatedHandler(bool opened);
    void OnNewRoomElementsExistHandler(bool exist);
    void ApplySettings();
    void TakeCrossView();
    std::string LevelEventKey() const;
    UI::States::MainUIState UiState() const;
    void SetUiState(UI::States::MainUIState state);
    void ReloadUiState(UI::States::MainUIState state);

    LevelKeyDrop _keyDrop;
    float _levelTime = 0.0f;
    Engine::Ref<UI::States::InGameUI> _inGameUI;
    Engine::Ref<UI::States::LevelFailedUI> _LevelFailedUI;
    Engine::Ref<UI::States::UIViewState> _levelCompleteUI;
    Engine::Ref<UI::States::CrossViewUI> _crossViewUI;
    Engine::Ref<ILevelController> _currentLevel;
    int _currentLevelId = 1;
    std::string _appVersion;
    bool _appVersionKnown = false;

    Engine::SubscriptionSet _subscriptions;
    Engine::Subscription _startLevelSubscription;
    Engine::Subscription _levelCompleteSubscription;
    Engine::Subscription _levelFailedSubscription;
    Engine::Subscription _keyCollectedSubscription;
    Engine::RoutineHandle _pendingWin;
};

}  // namespace Tavrick
