#include "game/levels/progression/LevelSaveInfo.h"

#include <algorithm>

namespace Tavrick::Services {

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
    lastLevelId = std::min(lastLevelId, kMaxCounter - 1) + 1;
    ApplyRepeat();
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
