#pragma once

namespace Tavrick::Game::Levels {

/// Registers the levels library: the game data service and the haptics service join the first
/// scene's loader in the chunk after remote configuration (the game data takes its remote
/// overlay there).
void RegisterLevels();

}  // namespace Tavrick::Game::Levels
