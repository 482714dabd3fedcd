/*
 * Moves the level counter forward or to a chosen level and keeps its two parts in step, so that
 * the displayed sum stays continuous while the position repeats.
 */
#include "game/levels/progression/LevelSaveInfo.h"

#include <algorithm>

namespace Tavrick::Services {

// With 10 levels repeating from 4, going past level 10 gives lastLevelId 11; levelAdd becomes 0 +
// 10 + 1 - 4 = 7 and lastLevelId 4, so the player still sees 11.
void LevelSaveInfo::ApplyRepeat() {
    if (lastLevelId <= _totalLevels) return;
    // The shown number keeps rising by one: the levels of the pass just ended go into levelAdd.
    levelAdd = std::clamp(levelAdd + _totalLevels + 1 - _repeatFromLevel, 0, kMaxCounter);
    lastLevelId = _repeatFromLevel;
    OnLevelRepeatChanged.Invoke();
}

void LevelSaveInfo::SetLevel(int level) {
    lastLevelId = std::clamp(level, 1, kMaxCounter);
    ApplyRepeat();
    OnLevelChanged.Invoke();
}

void LevelSaveInfo::SetNextLevel() {
    // Limited before the addition, so the counter stops at kMaxCounter.
    lastLevelId = std::min(lastLevelId, kMaxCounter - 1) + 1;
    ApplyRepeat();
    OnLevelChanged.Invoke();
}

void LevelSaveInfo::JumpToLevel(int level) {
    level = std::clamp(level, 1, kMaxCounter);
    const long long cycle = static_cast<long long>(_totalLevels) + 1 - _repeatFromLevel;
    if (level <= _totalLevels || _repeatFromLevel < 1 || cycle <= 0) {
        lastLevelId = level;
        levelAdd = 0;
        ApplyRepeat();
    } else {
        // Past the last level the passes repeat from `_repeatFromLevel`, `cycle` levels each.
        const long long position = _repeatFromLevel + (static_cast<long long>(level) - _totalLevels - 1) % cycle;
        // With 10 levels repeating from 4, a cycle has 7 levels. Level 20 gives position 4 + (20 -
        // 10 - 1) % 7 = 6 and levelAdd 14, which again shows 20.
        lastLevelId = static_cast<int>(position);
        levelAdd = static_cast<int>(level - position);
        OnLevelRepeatChanged.Invoke();
    }
    OnLevelChanged.Invoke();
}

std::string LevelSaveInfo::GetLastLevelNumber() const { return std::to_string(CurrentLastLevel()); }

std::string LevelSaveInfo::GetNextLevelNumber() const { return std::to_string(CurrentLastLevel() + 1); }

bool LevelSaveInfo::Clamp() {
    const int last = std::clamp(lastLevelId, 1, kMaxCounter);
    const int add = std::clamp(levelAdd, 0, kMaxCounter);
    const bool changed = last != lastLevelId || add != levelAdd;
    lastLevelId = last;
    levelAdd = add;
    return changed;
}

}  // namespace Tavrick::Services
