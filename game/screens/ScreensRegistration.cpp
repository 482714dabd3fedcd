#include "game/screens/ScreensRegistration.h"

#include "game/levels/flow/GameScene.h"
#include "game/screens/main/MainScreenButtons.h"
#include "game/screens/shop/ShopScreen.h"

namespace Tavrick::Game::Screens {

void RegisterScreens() {
    Levels::AddGameSceneMainScreen("MainScreenButtons", BuildMainScreenButtons);
    RegisterShopScreen();
}

}  // namespace Tavrick::Game::Screens
