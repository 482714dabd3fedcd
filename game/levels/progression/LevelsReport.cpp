/*
 * Builds a one-line text of the level state from services looked up at call time. A null current
 * level takes the early return, where the manager and the game data are each checked before use.
 */
#include "game/levels/progression/LevelsReport.h"

#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/progression/LevelsManager.h"

namespace Tavrick::Game::Levels {

std::string LevelsReportLine() {
    LevelsManager* manager = ServiceLocator::Get<LevelsManager>(true);
    ILevelController* level = manager ? manager->CurrentLevel() : nullptr;
    // Null covers both a missing manager and one that holds no level, so the code after this block
    // can use the manager unchecked.
    if (!level) {
        LevelType kind = LevelType::Main;
        const LevelRemoteData* entry = manager ? manager->GetRemoteLevelData() : nullptr;
        IGameData* gameData = ServiceLocator::Get<IGameData>(true);
        if (entry) kind = entry->LevelEnumType();
        else if (gameData && !gameData->GetLevels().empty()) kind = gameData->GetLevels().front().LevelEnumType();
        return "levels: no level object for " + EnumToString(kind) + "; nothing to play";
    }
    // Passed by reference and filled by DayValue, which returns nothing.
    int week = 1, day = 0;
    manager->DayValue(week, day);
    return "levels: shown level " + std::to_string(manager->CurrentLastLevel()) + ", kind " +
           EnumToString(level->LevelType()) + ", sublevel " + std::to_string(level->SubLevel()) + ", week " +
           std::to_string(week) + " day " + std::to_string(day) + ", order of " +
           std::to_string(manager->RemoteLevels().size()) + " entries (" +
           (manager->OrderFromGameData() ? "game data" : "scene") + ")";
}

}  // namespace Tavrick::Game::Levels
