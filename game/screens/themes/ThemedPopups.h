#pragma once

namespace Tavrick::Game::Screens {

/// Gives the window of every popup template registered by then ("Popups/" + the popup's name)
/// the active window theme: the picture and tint on its panel, the title font on its title.
/// The UI framework builds the templates below the skins, so the look is added here, over
/// each template's own builder; a template already themed is left as it is.
void ThemePopupWindows();

}  // namespace Tavrick::Game::Screens
