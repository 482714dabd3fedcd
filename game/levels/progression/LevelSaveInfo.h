#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Record.h"

namespace Tavrick::Services {

/// The level counter (save record "levelsData"): the number shown to the player is
/// `lastLevelId + levelAdd`; past the last counted level it repeats from `_repeatFromLevel`.
class LevelSaveInfo {
public:
    static constexpr std::string_view LevelsDataKey = "levelsData";
    static constexpr std::string_view LevelsKey = "game-levels";
    /// Highest value either stored counter is read back as, so the shown number (their sum,
    /// plus one for the next) always fits an int.
    static constexpr int kMaxCounter = 1'000'000'000;

    virtual ~LevelSaveInfo() = default;

    /// Raised when the repeat rule fires.
    Engine::Event<> OnLevelRepeatChanged;
    /// Raised after every change of the counter.
    Engine::Event<> OnLevelChanged;

    int lastLevelId = 1;
    int levelAdd = 0;

    TAVRICK_RECORD(lastLevelId, levelAdd)

    /// `lastLevelId` = `level`, then the repeat rule, then `OnLevelChanged`.
    void SetLevel(int level);
    /// `lastLevelId` + 1, then the repeat rule, then `OnLevelChanged`.
    void SetNextLevel();
    /// A jump to displayed level `level` (at least 1): the shown number is the one asked, and
    /// the position in the pass is the one the repeat rule gives that number, as if every level
    /// before it had been played; `OnLevelRepeatChanged` when past the last level, then
    /// `OnLevelChanged`.
    void JumpToLevel(int level);
    void SetRepeatFromLevel(int n) { _repeatFromLevel = n; }
    void SetTotalLevels(int n) { _totalLevels = n; }
    int TotalLevels() const { return _totalLevels; }
    int RepeatFromLevel() const { return _repeatFromLevel; }
    int NextLevelId() const { return lastLevelId + 1; }
    /// The displayed number.
    int CurrentLastLevel() const { return lastLevelId + levelAdd; }
    /// The displayed number as decimal text.
    virtual std::string GetLastLevelNumber() const;
    /// The displayed number + 1 as text.
    std::string GetNextLevelNumber() const;

    /// Puts values read back from a save inside their range: `lastLevelId` 1 .. `kMaxCounter`,
    /// `levelAdd` 0 .. `kMaxCounter`. Returns whether anything changed.
    bool Clamp();

private:
    void ApplyRepeat();

    int _totalLevels = 0;
    int _repeatFromLevel = 1;
};

}  // namespace Tavrick::Services
