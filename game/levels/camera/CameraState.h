#pragma once

#include <cstdint>

namespace Tavrick::Game::Levels {

/// The truck camera's fixed views.
enum class CameraState : int32_t {
    Start = 0,
    Cabin = 1,
    GearsHandle = 2,
    BackFireTruck = 3,
    BackFireTruckBonus = 4,
    FirePoint = 5,
};

}  // namespace Tavrick::Game::Levels
