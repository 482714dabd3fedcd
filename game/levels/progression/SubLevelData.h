#pragma once

#include <vector>

#include "engine/core/Record.h"
#include "game/levels/progression/LevelType.h"

namespace Tavrick {

/// One kind's running index into its sublevel order.
struct SubLevelVO {
    Tavrick::LevelType levelType = Tavrick::LevelType::Main;
    int subLevelIndex = 0;

    TAVRICK_RECORD(levelType, subLevelIndex)
};

/// The sublevel progress (save record "sublevel-index-leveldata"): the position in the order of
/// level kinds and, per kind, a running sublevel index.
struct SubLevelData {
    /// Carried unchanged.
    int subLevelIndex = 0;
    /// The index of the current entry in the order list.
    int levelTypeOrderIndex = 0;
    /// At most one per kind, created the first time a kind's index is advanced.
    std::vector<SubLevelVO> subLevels;

    TAVRICK_RECORD(subLevelIndex, levelTypeOrderIndex, subLevels)
};

}  // namespace Tavrick
