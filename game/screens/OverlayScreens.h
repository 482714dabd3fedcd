#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// Addresses of the full-screen screens the main screen opens.
inline constexpr const char* kShopScreen = "Screens/Shop";
inline constexpr const char* kSettingsScreen = "Screens/Settings";

/// Canvas order of a screen over the level: above the game's canvas (0), below every popup
/// (100 and up), so a popup a screen opens stands over it.
inline constexpr int kScreensSortingOrder = 50;

/// Shows the screen built from the UI template at `address` over the level's interface, on a
/// canvas of its own. The first opening in a scene builds it (at the scene's root, named after
/// the address); later ones show the same object again, so it is enabled anew each time. Null,
/// with a warning, when no template is registered there.
Engine::GameObject* OpenScreen(const std::string& address);
/// Hides the screen of `address` when it is open (what its back button does).
void CloseScreen(const std::string& address);
/// The screen of `address` while it is shown, or null.
Engine::GameObject* OpenedScreen(const std::string& address);

}  // namespace Tavrick::Game::Screens
