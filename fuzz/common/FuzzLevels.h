#pragma once

// The level manager under fuzzing: six test level kinds over an in-memory save, a fresh engine
// per input, and the properties every run must keep: a sublevel handed out is one its level
// object holds, and the shown number rises by one per won level.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "fuzz/common/FuzzSupport.h"
#include "tests/game/levels/LevelDoubles.h"

namespace TavrickFuzz {

/// One level object of each kind, with different sublevel counts (one a template level).
inline LevelsTest::SceneSpec SixKinds(std::vector<Tavrick::LevelRemoteData> sceneOrder) {
    using Tavrick::LevelType;
    return {{{LevelType::Main, 6},
             {LevelType::Tangle, 3},
             {LevelType::Sorter, 4, false, true},
             {LevelType::Shooting, 2},
             {LevelType::Overload, 5, false, true},
             {LevelType::Bonus, 1, true}},
            std::move(sceneOrder)};
}

inline void CheckCurrent(Tavrick::Game::Levels::LevelsManager* manager, const char* when) {
    Tavrick::ILevelController* level = manager->CurrentLevel();
    FUZZ_CHECK(level, std::string("no current level ") + when);
    FUZZ_CHECK(level->SubLevel() >= 0 && level->SubLevel() < level->TotalSubLevels(),
               std::string("sublevel ") + std::to_string(level->SubLevel()) + " outside its object of " +
                   std::to_string(level->TotalSubLevels()) + " " + when);
    FUZZ_CHECK(manager->CurrentLastLevel() >= 1, std::string("shown level below 1 ") + when);
}

/// `wins` won levels as the flow plays them, checked after each.
inline void PlayWins(Tavrick::Game::Levels::LevelsManager* manager, int wins) {
    CheckCurrent(manager, "at load");
    for (int i = 0; i < wins; ++i) {
        const int shown = manager->CurrentLastLevel();
        int week = 0, day = 0;
        manager->DayComplete(week, day);
        FUZZ_CHECK(week >= 1 && day >= 1 && day <= 5, "week counter out of range");
        LevelsTest::Win(manager);
        CheckCurrent(manager, "after a win");
        if (shown < Tavrick::Services::LevelSaveInfo::kMaxCounter)
            FUZZ_CHECK(manager->CurrentLastLevel() == shown + 1,
                       "shown level " + std::to_string(shown) + " became " + std::to_string(manager->CurrentLastLevel()));
    }
}

}  // namespace TavrickFuzz
