#pragma once

#include <string>

namespace Tavrick::Game::Levels {

/// The runner's line on the game scene's levels: "levels: shown level 1, kind Main, sublevel 0,
/// week 1 day 0, order of N entries (game data|scene)", or "levels: no level object for <kind>;
/// nothing to play" when the scene has no level to play (the kind of the current order entry,
/// else of the game data's first entry, else Main).
std::string LevelsReportLine();

}  // namespace Tavrick::Game::Levels
