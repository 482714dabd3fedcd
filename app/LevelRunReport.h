#pragma once

namespace Tavrick::App {

/// Prints each ended attempt of a level as the game scene reports it ("level 3: kind Main,
/// sublevel 2, won, 41.20 s of play, coins 150") and counts the levels won.
void InstallLevelRunReport();

/// Levels won so far in this run.
int LevelsWon();

/// Whether the game scene is in and its level manager has no level object to hand out.
bool NothingToPlay();

}  // namespace Tavrick::App
