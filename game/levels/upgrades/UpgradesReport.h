#pragma once

#include <string>
#include <vector>

namespace Tavrick::Game::Levels {

/// The runner's lines on the truck upgrades of the game data, one per definition, at the level
/// the save holds: "upgrade: FIRE HOSE Lv.1, value 20, price 100", or "..., nothing to buy" at
/// the maximum or for a definition that cannot be sold.
std::vector<std::string> UpgradesReportLines();

}  // namespace Tavrick::Game::Levels
