#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/progression/BaseSceneLevelsManager.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/progression/LevelRemoteData.h"
#include "game/levels/progression/PendingProgress.h"
#include "game/levels/progression/SubLevelData.h"
#include "game/levels/progression/WeekLevelData.h"

namespace Tavrick {
class GameController;
}

namespace Tavrick::Game::Levels {

/// The game's level manager: decides which level object under it is played next and which of
/// its sublevels, keeps the progression (level counter "levelsData", week "week-leveldata",
/// sublevel progress "sublevel-index-leveldata") and raises the scene events the game
/// controller follows. Bound under its class (`ServiceLocator::Get<LevelsManager>()`) and
/// loaded when created.
///
/// Outside data is made safe where it enters, once, at load: the order of level kinds keeps
/// only entries whose kind has a level object with sublevels and only sublevel numbers inside
/// that object, and saved progression is put back inside its bounds, so every sublevel handed
/// out is one its level object holds.
class LevelsManager : public ::Game::Managers::Levels::BaseSceneLevelsManager {
public:
    static constexpr std::string_view WeekLevelDataKey = "week-leveldata";
    static constexpr std::string_view SubLevelIndexDataKey = "sublevel-index-leveldata";

    Engine::Event<> OnLevelLoaded;
    Engine::Event<> OnLevelRestart;
    Engine::Event<> OnNextLevel;
    /// The scene's game controller; the manager reads only whether its meta room is open.
    Engine::Ref<Tavrick::GameController> Game;

    /// Scene data, read before the manager wakes.
    std::shared_ptr<SubLevelData> subLevelData = std::make_shared<SubLevelData>();
    std::shared_ptr<WeekLevelData> _weekLevelData = std::make_shared<WeekLevelData>();
    int _repeatFromMainSubLevel = 3;
    /// The scene's default order; replaced by the game data's when that holds entries.
    std::vector<LevelRemoteData> _remoteLevels;

    bool IsLoaded() const { return _isLoaded; }
    /// Whether the order in use came from the game data (else the scene's).
    bool OrderFromGameData() const { return _orderFromGameData; }
    const std::vector<LevelRemoteData>& RemoteLevels() const { return _remoteLevels; }
    /// Every level object under the manager, in hierarchy order (live ones).
    std::vector<ILevelController*> Levels() const;

    void Load() override;
    /// The level object for the current order entry (the first level object when none
    /// matches); null when there is no level object.
    ILevelController* GetLevel();
    /// The current level object as last taken (null before load or without level objects).
    ILevelController* CurrentLevel() const { return _nextLevel.Get(); }
    /// The first order entry of `kind`, or null.
    const LevelRemoteData* GetRemoteLevelData(Tavrick::LevelType kind) const;
    /// The entry at the order index, or null.
    const LevelRemoteData* GetRemoteLevelData() const;

    void SetupNextLevel() override;
    void NextLevel() override;
    void RestartLevel() override;
    void LoadLevel(int level) override;
    void SetLevelType(Tavrick::LevelType levelType);
    void CompleteLevel();
    void HideCurrentLevel();
    void ShowCurrentLevel();
    /// Advances the week by one day (past day 5: day 1 of the next week), requests a save and
    /// gives the new values.
    void DayComplete(int& week, int& day);
    void DayValue(int& week, int& day) const;
    int CurrentDay() const { return _weekLevelData->currentDay; }

    /// The level-complete screen of displayed level `level` opened: everything the completed
    /// level earns in one write before the next frame: the day of the week, the completed-level
    /// count (`Level` in the wallet, one per level, which the storage choice compares), the base
    /// reward `rewardCoins` held as pending until the screen pays it, and the next level. Once per
    /// completion: a second call before the next level is taken does nothing.
    void RecordLevelComplete(int level, int rewardCoins);
    /// Progress waiting for its confirmation (the screen's base reward, a bonus-road run).
    PendingProgress& Pending() { return _pending; }
    /// The pending entry of `kind` is confirmed: removed, and a save requested (with the grant
    /// it confirms, the same write carries both).
    void ConfirmPending(std::string_view kind);
    /// The displayed level whose level-complete screen a stopped run left unfinished (its base
    /// reward still pending), which the game shows again at start; 0 for none.
    int UnfinishedScreenLevel() const;
    /// Pays the unfinished screen's base reward without the screen (a scene without one).
    void SettleUnfinishedScreen();
    /// What the start settled of a stopped run's pending progress, one line each.
    const std::vector<std::string>& SettledAtStart() const { return _settledAtStart; }

protected:
    void BindSelf() override;
    void UnbindSelf() override;
    /// Whether the meta room is open over the level (through `Game`): `NextLevel` waits for it
    /// to close. Without a game controller nothing is ever open.
    virtual bool IsMetaRoomOpen() const;

private:
    void UpdateLevelTypeOrderIndex(int index);
    SubLevelVO* FindSubLevel(Tavrick::LevelType kind);
    /// The entry a level object's sublevels are mapped through: the current entry when it is
    /// of the object's kind, else the first entry of that kind.
    const LevelRemoteData* MappingEntry(const ILevelController& level) const;
    void CheckAndSetNextSubLevel(SubLevelVO& info, const ILevelController& level, const LevelRemoteData* entry);
    void SetupSubLevel(const ILevelController& level, int subLevelIndex, const LevelRemoteData* entry);
    void UpdateSublevel(ILevelController& level);
    void MakeCurrent(ILevelController& level);
    void TakeNextLevel();
    void CloseOpenLevel();
    void StopPendingNextLevel();
    /// Refuses order entries and elements no level object can play, each refusal logged.
    std::vector<LevelRemoteData> ValidOrder(std::vector<LevelRemoteData> order, const char* source) const;
    void ClampProgression();
    ILevelController* FirstLevelOfKind(Tavrick::LevelType kind) const;
    void SaveProgress();

    bool _isLoaded = false;
    bool _orderFromGameData = false;
    // Set when a completion is recorded (the next level set up), cleared when a level is taken.
    bool _completionRecorded = false;
    PendingProgress _pending;
    std::vector<std::string> _settledAtStart;
    Engine::Ref<IOpenCloseLevelBehavior> _openCloseLevel;
    Engine::Ref<ILevelController> _nextLevel;
    std::vector<Engine::Ref<ILevelController>> _levels;
    Engine::RoutineHandle _pendingNextLevel;
};

}  // namespace Tavrick::Game::Levels
