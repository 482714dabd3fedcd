// The shop screen in the running game: every control of its pages and of its want-buy window
// takes its tap, the coins page reports its promotion placement once per focus, a theme bought
// there is paid once and kept, the rewarded coins are paid once per advertisement, and the
// scripted player's visit buys and takes them through taps alone.

#include "app/autoplay/ScriptedPlayer.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/WantBuyPopup.h"
#include "framework/contracts/ICurrencyManager.h"
#include "game/screens/OverlayScreens.h"
#include "game/screens/shop/ShopScreen.h"
#include "monetisation/ads/widgets/RewardAdButton.h"
#include "tests/e2e/Reachability.h"
#include "ui/lists/PagesScrollList.h"

namespace {

using TavrickE2E::ReachabilityTest;
using namespace Tavrick;
namespace Screens = Tavrick::Game::Screens;

// Has to match the text the pager logs. If that wording changes, the expected count of 0 still
// holds and the later counts of 1 and 2 fail.
constexpr const char* kShopCheck = "PagesScrollList: CheckPromo: Shop check placement";

// The helpers keep no state: each one reads the wallet or searches the shop's objects at the
// moment of the call, so a test can call it again after a purchase to see the new situation.
class ShopScreenTest : public ReachabilityTest {
protected:
    Currency::ICurrencyManager* Wallet() { return ServiceLocator::Get<Currency::ICurrencyManager>(true); }
    int Coins() { return Wallet()->GetCurrency(CURRENCY::Coins); }
    // Adds to whatever the wallet holds instead of setting a total, so the tests read their
    // starting balance after this call and compare differences.
    void GiveCoins(int count) {
        Wallet()->AddCurrency(CURRENCY::Coins, count, REASON::Cheat, "", PLACE::Shop);
    }

    // Start-up popups are closed first so they do not stand over the shop. The two seconds pass
    // even if the screen did not open; callers assert on the returned pointer.
    Engine::GameObject* OpenShop() {
        if (auto* popups = Popups()) popups->CloseAllPopups();
        Engine::GameObject* shop = Screens::OpenScreen(Screens::kShopScreen);
        StepSeconds(2);
        return shop;
    }
    UI::PagesScrollList* Pager(Engine::GameObject* shop) {
        return shop->GetComponentInChildren<UI::PagesScrollList>();
    }
    // The wait lets the page change play out before the caller counts log lines or presses
    // something on the page.
    void GoTo(Engine::GameObject* shop, const char* page) {
        Pager(shop)->GoToPage(page, false, false);
        StepSeconds(2);
    }
    // An element named "Preview" can carry the same skin as a real cell, so it is passed over, as
    // are elements without a skin. Null means that no cell offers the theme.
    Skins::SkinsShopElement* CellOf(Engine::GameObject* shop, const std::string& skin) {
        for (auto* cell : shop->GetComponentsInChildren<Skins::SkinsShopElement>())
            if (cell->Skin() && cell->Skin()->name == skin && cell->gameObject()->name != "Preview")
                return cell;
        return nullptr;
    }
    // The window can sit in the hierarchy without showing, so being found is not enough: it must
    // be active. Null therefore means that no window is up, which the purchase test expects after
    // paying.
    Skins::WantBuyPopup* ShownWantBuy(Engine::GameObject* shop) {
        for (auto* popup : shop->GetComponentsInChildren<Skins::WantBuyPopup>())
            if (popup->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }
    // The true argument takes inactive objects into the search, unlike the two lookups above. The
    // button hides while no advertisement is ready, and the test has to hold it before it appears
    // in order to wait for it.
    Ads::RewardAdButton* FreeCoins(Engine::GameObject* shop) {
        for (auto* button : shop->GetComponentsInChildren<Ads::RewardAdButton>(true))
            if (button->gameObject()->name == Screens::kFreeCoinsButtonName) return button;
        return nullptr;
    }
};

TEST_F(ReachabilityTest, EveryControlOfTheShopPagesAndItsWantBuyWindowTakesItsTap) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    if (auto* popups = Popups()) popups->CloseAllPopups();
    Engine::GameObject* shop = Screens::OpenScreen(Screens::kShopScreen);
    ASSERT_NE(shop, nullptr);
    StepSeconds(2);
    Look("shop skins");
    auto* pager = shop->GetComponentInChildren<Tavrick::UI::PagesScrollList>();
    ASSERT_NE(pager, nullptr);
    pager->GoToPage(Screens::kCoinsPageId, false, false);
    StepSeconds(3);
    // The page's promotions (the starter sale, the offers) stand over it as popups of their own.
    Look("shop coins with its promotion");
    // With the promotions closed, the next look reaches the page's own controls, which the popups
    // stood over in the look before.
    Popups()->CloseAllPopups();
    StepSeconds(1);
    Look("shop coins");
    pager->GoToPage(Screens::kSkinsPageId, false, false);
    StepSeconds(1);
    ServiceLocator::Get<Currency::ICurrencyManager>()->AddCurrency(CURRENCY::Coins, 1000, REASON::Cheat, "",
                                                                   PLACE::Shop);
    StepSeconds(1);
    // One coin-priced theme is enough to bring up the window, so the loop stops at the first.
    for (auto* cell : shop->GetComponentsInChildren<Skins::SkinsShopElement>())
        if (cell->Status() == Skins::SkinsShopElement::STATUS::LockedCurrency &&
            cell->gameObject()->name != "Preview") {
            cell->OnButtonClick();
            break;
        }
    StepSeconds(1);
    Look("shop want-buy");
    Screens::CloseScreen(Screens::kShopScreen);
    StepSeconds(1);
    Look("main screen after the shop");
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults() << "screens seen:\n"
                                               << ::testing::PrintToString(screens);
}

TEST_F(ShopScreenTest, TheCoinsPageReportsItsPlacementOncePerFocus) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    Engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Log, kShopCheck), 0);  // the skins page opens first
    GoTo(shop, Screens::kCoinsPageId);
    EXPECT_EQ(logs.Count(Engine::LogType::Log, kShopCheck), 1);
    // The count runs from the start of the test, so the expected values go 0, 1, 1, 2: asking for
    // the page already shown adds nothing, while leaving for the skins page and coming back adds
    // one.
    GoTo(shop, Screens::kCoinsPageId);  // still in focus: no new report
    EXPECT_EQ(logs.Count(Engine::LogType::Log, kShopCheck), 1);
    GoTo(shop, Screens::kSkinsPageId);
    GoTo(shop, Screens::kCoinsPageId);
    EXPECT_EQ(logs.Count(Engine::LogType::Log, kShopCheck), 2);
}

TEST_F(ShopScreenTest, AThemeBoughtThroughItsWindowIsPaidOnceUnlockedAndActive) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    GiveCoins(1000);
    const int before = Coins();
    Engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Skins::SkinsShopElement* cell = CellOf(shop, "window_night");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Status(), Skins::SkinsShopElement::STATUS::LockedCurrency);
    cell->OnButtonClick();
    StepSeconds(0.5);
    Skins::WantBuyPopup* popup = ShownWantBuy(shop);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Skin()->name, "window_night");
    popup->OnClick();
    StepSeconds(4);
    // The price is 300. The 1000 coins given would cover a second charge too, so paying twice
    // would show here as before - 600.
    EXPECT_EQ(Coins(), before - 300);
    EXPECT_FALSE(Skins::SkinsManager::IsSkinLocked(std::string("window_night"), 0));
    ASSERT_NE(Skins::SkinsManager::GetActiveSkin(0), nullptr);
    EXPECT_EQ(Skins::SkinsManager::GetActiveSkin(0)->name, "window_night");
    EXPECT_EQ(ShownWantBuy(shop), nullptr);
    // Fetched again, so the check does not depend on the earlier cell having outlived the
    // purchase.
    cell = CellOf(shop, "window_night");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Status(), Skins::SkinsShopElement::STATUS::Active);
    cell->OnButtonClick();  // the active theme's cell does nothing
    StepSeconds(1);
    EXPECT_EQ(Coins(), before - 300);
}

TEST_F(ShopScreenTest, TheFreeCoinsArePaidOncePerAdvertisement) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    Engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    GoTo(shop, Screens::kCoinsPageId);
    Popups()->CloseAllPopups();
    Ads::RewardAdButton* button = FreeCoins(shop);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return button->gameObject()->activeInHierarchy(); }))
        << "no advertisement got ready";
    const int before = Coins();
    button->OnButtonClick();
    ASSERT_TRUE(Pump([&] { return Coins() != before; }));
    // The wait above ends at the first change of the balance. These extra seconds give a second
    // payment time to arrive, which would make the difference 300 instead of 150.
    StepSeconds(3);
    EXPECT_EQ(Coins(), before + 150);
    // Cooling down: the button hides, and a press pays nothing.
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
    // Calls the handler directly, since a hidden button cannot be tapped: the handler itself must
    // refuse to pay during the cooldown.
    button->OnButtonClick();
    StepSeconds(3);
    EXPECT_EQ(Coins(), before + 150);
}

TEST_F(ShopScreenTest, TheScriptedVisitBuysTheCheapestThemeAndTakesTheFreeCoinsOnce) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    // Enough for the 300-coin theme without counting on the hourly bonus.
    GiveCoins(400);
    Tavrick::Autoplay::ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    // Compares whole lines, so a report with another amount or theme does not count as a match.
    const auto reported = [&](const std::string& line) {
        const auto& r = player.Reports();
        return std::find(r.begin(), r.end(), line) != r.end();
    };
    const int before = Coins();
    // At most 7200 frames of 1/60 s, two minutes of game time, ending early once the free coins
    // are reported. The player acts before each step, so the frame that follows handles its input.
    for (int frame = 0; frame < 60 * 120 && !reported("shop: free coins +150 Coins"); ++frame) {
        player.Tick();
        Step(1.0f / 60);
    }
    EXPECT_TRUE(reported("shop: bought skin window_night for 300 coins"))
        << ::testing::PrintToString(player.Reports());
    EXPECT_TRUE(reported("shop: free coins +150 Coins")) << ::testing::PrintToString(player.Actions());
    // The main screen's other visit, the hourly bonus a fresh save has ready, came first.
    EXPECT_TRUE(reported("hourly bonus: +100 Coins")) << ::testing::PrintToString(player.Reports());
    // Bonus, theme and advertisement together leave 50 coins fewer: a balance of 400 would end at
    // 350. A payment made twice or left out breaks the sum.
    EXPECT_EQ(Coins(), before + 100 - 300 + 150);
    EXPECT_EQ(Skins::SkinsManager::GetActiveSkin(0)->name, "window_night");
    // The visit leaves through the back button.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        player.Tick();
        Step(1.0f / 60);
    }
    EXPECT_EQ(Screens::OpenedScreen(Screens::kShopScreen), nullptr);
}

}  // namespace
