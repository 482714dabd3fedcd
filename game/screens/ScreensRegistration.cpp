/*
 * Hooks the screens into the game scene: main screen parts are added as named builders, the shop,
 * settings and banner toggle register themselves, and the level placements join as a scene object.
 * The order of the calls matters where one part looks up another.
 */
#include "game/screens/ScreensRegistration.h"

#include "game/levels/flow/GameScene.h"
#include "game/screens/level/LevelScreensPlacements.h"
#include "game/screens/main/MainScreenBanners.h"
#include "game/screens/main/MainScreenButtons.h"
#include "game/screens/main/MainScreenHourlyBonus.h"
#include "game/screens/main/MainScreenVip.h"
#include "game/screens/main/MainScreenWallet.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/screens/themes/ThemedPopups.h"

namespace Tavrick::Game::Screens {

void RegisterScreens() {
    Levels::AddGameSceneMainScreen("MainScreenButtons", BuildMainScreenButtons);
    // The wallet comes before the parts whose rewards fly into its counters.
    Levels::AddGameSceneMainScreen(kWalletPartName, BuildMainScreenWallet);
    // Its builder finds the wallet's counter and fly by part name; built before the wallet, it
    // would get null for both.
    Levels::AddGameSceneMainScreen("HourlyBonus", BuildMainScreenHourlyBonus);
    Levels::AddGameSceneMainScreen("Vip", BuildMainScreenVip);
    RegisterMainScreenBannerTemplates();
    Levels::AddGameSceneMainScreen("Banners", BuildMainScreenBanners);
    RegisterShopScreen();
    RegisterSettingsScreen();
    Levels::AddGameSceneObject("LevelScreensPlacements", BuildLevelScreensPlacements);
    ThemePopupWindows();
}

}  // namespace Tavrick::Game::Screens
