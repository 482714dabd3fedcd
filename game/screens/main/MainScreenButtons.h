#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// Names of the main screen's buttons that open the screens.
inline constexpr const char* kShopButtonName = "ShopButton";
inline constexpr const char* kSettingsScreenButtonName = "SettingsScreenButton";

/// The main screen's buttons that open the shop and the settings screens.
void BuildMainScreenButtons(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
