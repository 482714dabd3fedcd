#pragma once

#include <optional>

#include "engine/core/Record.h"
#include "game/levels/scenelevels/BaseLevelModel.h"

namespace Tavrick::Services {

/// The level service's save record ("levelsData"): the shown number is `lastLevelId + levelAdd`.
struct LevelSaveData {
    /// Highest value either counter takes, so the shown number (their sum) always fits an int.
    static constexpr int kMaxCounter = 1'000'000'000;

    int lastLevelId = 1;
    /// Added to the shown number for the passes over the levels already played.
    int levelAdd = 0;
    /// The base fields of the current level's model; none before a model was taken.
    std::optional<BaseLevelModel> levelModel;

    TAVRICK_RECORD(lastLevelId, levelAdd, levelModel)
};

}  // namespace Tavrick::Services
