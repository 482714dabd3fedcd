#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "game/levels/main/MainLevelLayout.h"

namespace Tavrick::Sublevels {

/// A coin of a bonus road: where it hangs and the coins it is worth.
struct BonusCoinLayout {
    Engine::Vector3 position;
    int count = 1;
    TAVRICK_RECORD(position, count)
};

/// A bonus road: the truck's start, the point it has to pass, the drivable ground, the barriers
/// (a crash) and the coins.
struct BonusRoad {
    static constexpr size_t MaxBarriers = 128;
    static constexpr size_t MaxCoins = 256;
    static constexpr int MaxCoinCount = 100;
    static constexpr float MaxCoordinate = Game::Levels::MainLevelLayout::MaxCoordinate;

    Game::Levels::LayoutPose start;
    Game::Levels::LayoutPose finish;
    Game::Levels::LayoutBox ground;
    std::vector<Game::Levels::LayoutBox> barriers;
    std::vector<BonusCoinLayout> coins;
    TAVRICK_RECORD(start, finish, ground, barriers, coins)

    /// Drops the barriers and coins that cannot be built (one log line each, and those past the
    /// list bounds) and answers whether a road is left: false, with one log line, when the start,
    /// the finish or the ground cannot be, or the finish stands on the start.
    [[nodiscard]] bool Sanitize(std::string_view source);
};

/// A bonus road as stored under "levels/bonus/".
class BonusRoadLayout : public Engine::ScriptableObject, public BonusRoad {
public:
    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, start, finish, ground, barriers, coins)
};

}  // namespace Tavrick::Sublevels
