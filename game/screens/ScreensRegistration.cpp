#include "game/screens/ScreensRegistration.h"

#include "game/levels/flow/GameScene.h"
#include "game/screens/level/LevelScreensPlacements.h"
#include "game/screens/main/MainScreenButtons.h"
#include "game/screens/themes/ThemedPopups.h"

namespace Tavrick::Game::Screens {

void RegisterScreens() {
    Levels::AddGameSceneMainScreen("MainScreenButtons", BuildMainScreenButtons);
    Levels::AddGameSceneObject("LevelScreensPlacements", BuildLevelScreensPlacements);
    ThemePopupWindows();
}

}  // namespace Tavrick::Game::Screens
