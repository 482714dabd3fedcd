#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

/// One truck upgrade of the game data: its id, the highest level (0: no limit), the value at
/// level 0 followed by the increments of successive levels, and the prices.
struct UpgradeModel {
    std::string Id;
    int MaxLevel = 0;
    std::vector<float> Value{1, 1};
    std::vector<int> Price{1, 1};

    TAVRICK_RECORD(Id, MaxLevel, Value, Price)
};
