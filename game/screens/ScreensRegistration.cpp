#include "game/screens/ScreensRegistration.h"

#include "game/levels/flow/GameScene.h"
#include "game/screens/main/MainScreenButtons.h"
#include "game/screens/settings/SettingsScreen.h"

namespace Tavrick::Game::Screens {

void RegisterScreens() {
    Levels::AddGameSceneMainScreen("MainScreenButtons", BuildMainScreenButtons);
    RegisterSettingsScreen();
}

}  // namespace Tavrick::Game::Screens
