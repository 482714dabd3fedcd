#pragma once

#include <vector>

#include "engine/core/Record.h"
#include "game/sublevels/overload/H2OTruckModel.h"

namespace Tavrick::Sublevels {

/// One overload sublevel: how full the tank is authored (its start is this × 1.5, at most 1)
/// and the trucks in the order they come.
struct H2OTruckLevelModel {
    float waterTankMaxFill = 0.0f;
    std::vector<H2OTruckModel> subLevels;

    TAVRICK_RECORD(waterTankMaxFill, subLevels)
};

}  // namespace Tavrick::Sublevels
