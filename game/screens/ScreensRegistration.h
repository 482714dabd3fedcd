#pragma once

namespace Tavrick::Game::Screens {

/// Registers the screens' templates and the main screen's parts in the game scene.
void RegisterScreens();

}  // namespace Tavrick::Game::Screens
