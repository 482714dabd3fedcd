#include "game/screens/ScreensRegistration.h"

#include "game/levels/flow/GameScene.h"
#include "game/screens/main/MainScreenButtons.h"

namespace Tavrick::Game::Screens {

void RegisterScreens() {
    Levels::AddGameSceneMainScreen("MainScreenButtons", BuildMainScreenButtons);
}

}  // namespace Tavrick::Game::Screens
