/*
 * Tests the skins shop from a single cell up to the full list and its labels. A cell derives its
 * status from the manager's record, the wallet and its optional price entry, and a click then
 * activates, buys, or opens a popup or promo accordingly. The list test builds cells from the
 * shop's entries and the progress steps, then follows one purchase through the manager's events to
 * the rebuilt list. Fakes for popups, promos and the wallet record what the cells ask for.
 */
#include <gtest/gtest.h>

#include "economy/bonus/VipManager.h"
#include "economy/skins/SkinsShop.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopLabels.h"
#include "economy/skins/SkinsShopService.h"
#include "engine/ui/Text.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "tests/economy/bonus/BonusFixture.h"
#include "tests/economy/skins/SkinsFixture.h"
#include "tests/framework/ServiceFakes.h"

using namespace BonusTest;
using Engine::LogType;
using SkinsTest::TwoGroups;
using namespace Tavrick::Skins;
using STATUS = SkinsShopElement::STATUS;

namespace {

// Builds an entry for group 1. With total set, the amount is a threshold to be reached and not a
// price to be spent.
SkinsShopElementConfig Entry(const std::string& skin, const std::string& currency, int count, bool total = false,
                             const std::string& logic = "") {
    SkinsShopElementConfig e;
    e.SkinID = skin;
    e.GroupID = 1;
    e.CurrencyPrice = {currency, count};
    e.UnlockByTotalValue = total;
    e.CustomLogic = logic;
    return e;
}

class SkinsShopTest : public BonusFixture {
protected:
    void SetUp() override {
        BonusFixture::SetUp();
        // The fakes are bound before the services and cells are created, so whatever looks them up
        // finds the fake.
        Tavrick::ServiceLocator::Bind<Tavrick::IPopupsManager>(&popups);
        Tavrick::ServiceLocator::Bind<Tavrick::IPromoManager>(&promo);
        // Balances begin at zero, so a test that needs money has to state the amount itself.
        wallet.balances[CURRENCY::Coins] = 0;
        wallet.balances[CURRENCY::Vip] = 0;
        manager = Start<SkinsManager>("SkinsManager", TwoGroups());
        // This read creates group 1's record; without it the activations made by clicks would be
        // ignored.
        SkinsManager::GetActiveSkin(1);
        Start<Tavrick::Bonus::VipManager>("VipManager", std::make_unique<Tavrick::Bonus::VipManagerConfig>());
    }
    // Each call makes a new cell, so its status reflects the wallet and record at that moment. A
    // null config stands for a theme that is earned by progress and has no price.
    SkinsShopElement* Cell(const std::string& skin, const SkinsShopElementConfig* config) {
        auto* go = Engine::GameObject::Create("Cell");
        auto* cell = go->AddComponent<SkinsShopElement>();
        cell->Init(skin, 1, config);
        return cell;
    }
    ServiceFakes::RecordingPopups popups;
    FakePromo promo;
    SkinsManager* manager = nullptr;
};

TEST_F(SkinsShopTest, StatusesAndClicks) {
    manager->UnlockSkin(std::string("neon"), 1);  // bought earlier
    // More than the price of 100, so an unwanted purchase would succeed and show up as a changed
    // balance.
    wallet.balances[CURRENCY::Coins] = 500;
    const auto classicPriced = Entry("classic", "Coins", 100);
    const auto neonPriced = Entry("neon", "Coins", 100);
    const auto vip = Entry("neon", "Vip", 1, true);
    const auto logic = Entry("neon", "", 0, false, "NotLoaded");

    // The theme at index 0 is active from the start, and being active takes precedence over having
    // a price.
    EXPECT_EQ(Cell("classic", &classicPriced)->Status(), STATUS::Active) << "active with a price";
    SkinsShopElement* bought = Cell("neon", &neonPriced);
    EXPECT_EQ(bought->Status(), STATUS::Unlocked);
    bought->OnButtonClick();
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon") << "a bought theme activates";
    EXPECT_EQ(wallet.balances[CURRENCY::Coins], 500) << "without spending";

    // A locked VIP theme: a fresh record without the earlier unlock, and another theme active.
    SkinsManager::SaveVO().GetGroup(1).UnlockedSkins.clear();
    // The earlier click left "neon" active, and an active theme would report Active whatever its
    // lock. Index 0 makes "classic" active again.
    SkinsManager::SetActiveSkin(0, 1);
    SkinsShopElement* vipCell = Cell("neon", &vip);
    EXPECT_EQ(vipCell->Status(), STATUS::LockedVip);
    // A locked VIP cell leads to the promo; nothing is bought or unlocked by the click itself.
    vipCell->OnButtonClick();
    EXPECT_EQ(promo.shown, std::vector<std::string>{"vip"});
    wallet.Set(CURRENCY::Vip, 1);
    // The entry asks for a total of 1 Vip and the wallet now holds exactly 1, so reaching the
    // threshold is enough. A new cell is made to read it.
    EXPECT_EQ(Cell("neon", &vip)->Status(), STATUS::Unlocked) << "a VIP player";

    SkinsShopElement* custom = Cell("neon", &logic);
    EXPECT_EQ(custom->Status(), STATUS::Locked) << "a logic that has not loaded";
    // No result is checked after this click; it only has to return normally when the named logic
    // cannot be found.
    custom->OnButtonClick();
    EXPECT_EQ(Cell("neon", nullptr)->Status(), STATUS::Locked) << "a progress cell of a locked theme";
    // "gold" needs no unlock in this test, and it is Unlocked rather than Active because "classic"
    // is the active theme.
    EXPECT_EQ(Cell("gold", nullptr)->Status(), STATUS::Unlocked);
}

TEST_F(SkinsShopTest, DirectPurchaseSpendsThenUnlocksAndAShortBalanceOpensNotEnoughCoins) {
    const auto price = Entry("neon", "Coins", 100);
    // One coin short of the price of 100, the closest failing case; the exact amount is tried
    // further down.
    wallet.balances[CURRENCY::Coins] = 99;
    SkinsShopElement* cell = Cell("neon", &price);
    ASSERT_EQ(cell->Status(), STATUS::LockedCurrency);
    cell->OnButtonClick();
    EXPECT_EQ(popups.shown, std::vector<Tavrick::POPUP>{Tavrick::POPUP::NotEnoughCoins});
    EXPECT_TRUE(SkinsManager::IsSkinLocked(std::string("neon"), 1));

    wallet.balances[CURRENCY::Coins] = 100;
    std::vector<std::string> bought;
    auto sub = SkinsShopElement::ThemeWasBought().Subscribe([&](const Config::Theme& t) { bought.push_back(t.name); });
    // The same cell is clicked again without a new Init, so the balance has to be read at the
    // click and not when the cell was set up.
    cell->OnButtonClick();
    EXPECT_EQ(wallet.balances[CURRENCY::Coins], 0) << "the exact price";
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    // Buying also activates the theme, so the player need not click a second time.
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon");
    EXPECT_EQ(bought, std::vector<std::string>{"neon"});

    // A remote entry with a negative price is refused: the player is not paid for a theme.
    SkinsManager::SaveVO().GetGroup(1).UnlockedSkins.clear();
    const auto negative = Entry("neon", "Coins", -50);
    Engine::LogCapture logs;
    // Calls the purchase step directly. With a price of -50 the balance of 0 would count as
    // enough, and spending -50 would raise it to 50, so the sign must be refused before the wallet
    // is touched.
    Cell("neon", &negative)->ToBuyTheme();
    EXPECT_TRUE(logs.Has(LogType::Warning, "SkinsShopElement: neon has a negative price"));
    EXPECT_EQ(wallet.balances[CURRENCY::Coins], 0);
    EXPECT_TRUE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
}

TEST_F(SkinsShopTest, ShopListsOneCellPerThemeInPassOrderAndRebuildsTwicePerPurchase) {
    auto shopConfig = std::make_unique<SkinsShopServiceConfig>();
    // The order here differs from the expected list on purpose, so that the shop's own ordering
    // becomes visible.
    shopConfig->_skins = {Entry("neon", "Coins", 100), Entry("gold", "Vip", 1, true), Entry("ruby", "Coins", 5)};
    Start<SkinsShopService>("SkinsShopService", std::move(shopConfig));
    auto steps = std::make_unique<SkinsProgressUnlockerConfig>();
    // A step of another group belongs to that group's shop: no cell here, and nothing to warn of.
    steps->SkinsProgressSteps = {{5, "neon", 1}, {6, "classic", 1}, {7, "night", 0}};
    Start<SkinsProgressUnlocker>("SkinsProgressUnlocker", std::move(steps));

    Engine::Prefab cellTemplate("Cell", [](Engine::GameObject& root) { root.AddComponent<SkinsShopElement>(); });
    auto* container = Engine::GameObject::Create("Content");
    auto* shopGo = Engine::GameObject::Create("Shop");
    // Kept inactive until the container and the cell template are set, because activating the
    // object builds the list straight away.
    shopGo->SetActive(false);
    auto* shop = shopGo->AddComponent<SkinsShop>();
    shop->_contentContainer = container->transform();
    shop->_contentItemPrefab = &cellTemplate;
    Engine::LogCapture logs;
    shopGo->SetActive(true);
    // The total-value entry "gold" comes first, then the priced "neon" and "ruby", then the step
    // theme "classic". The step for "neon" adds nothing because that name is already listed.
    EXPECT_EQ(shop->_allReadyAddedList, (std::vector<std::string>{"gold", "neon", "ruby", "classic"}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "no theme ruby in group 1"));
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "night"));
    // Four names but three cells: "ruby" is noted as handled, yet group 1 has no such theme to
    // show. The children are "gold", "neon" and "classic", which makes child 1 the "neon" cell.
    ASSERT_EQ(container->transform()->childCount(), 3);
    EXPECT_EQ(container->transform()->GetChild(1)->gameObject()->GetComponent<SkinsShopElement>()->Status(),
              STATUS::LockedCurrency);

    int rebuilds = 0;
    // The counter follows the two manager events that a purchase raises, one for the unlock and
    // one for the activation.
    auto a = SkinsManager::SkinActivatedEvent().Subscribe([&] { ++rebuilds; });
    auto u = SkinsManager::SkinUnlockedEvent().Subscribe([&] { ++rebuilds; });
    wallet.balances[CURRENCY::Coins] = 100;
    container->transform()->GetChild(1)->gameObject()->GetComponent<SkinsShopElement>()->OnButtonClick();
    EXPECT_EQ(rebuilds, 2);
    StepFrames(1);
    // Checked one frame after the purchase: two rebuilds must still leave exactly three children,
    // with no stale cells among them.
    ASSERT_EQ(container->transform()->childCount(), 3);
    // The child is fetched again, since a rebuild may have replaced the cell that was clicked.
    EXPECT_EQ(container->transform()->GetChild(1)->gameObject()->GetComponent<SkinsShopElement>()->Status(),
              STATUS::Active);
}

TEST_F(SkinsShopTest, LabelsShowTheTranslatedNameAndTheUnlockingLevel) {
    ServiceFakes::KeyTexts texts;
    Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
    auto steps = std::make_unique<SkinsProgressUnlockerConfig>();
    steps->SkinsProgressSteps = {{12, "neon", 1}};
    Start<SkinsProgressUnlocker>("SkinsProgressUnlocker", std::move(steps));
    auto* cellGo = Engine::GameObject::Create("Cell");
    auto* cell = cellGo->AddComponent<SkinsShopElement>();
    auto* nameGo = Engine::GameObject::Create("Name");
    // The labels are placed under the cell before Init runs, so Init has both of them to refresh.
    nameGo->transform()->SetParent(cellGo->transform(), false);
    auto* nameText = nameGo->AddComponent<Engine::Text>();
    nameGo->AddComponent<SkinsShopElementName>();
    auto* levelGo = Engine::GameObject::Create("Level");
    levelGo->transform()->SetParent(cellGo->transform(), false);
    auto* levelText = levelGo->AddComponent<Engine::Text>();
    levelGo->AddComponent<SkinsShopElementLevel>();

    cell->Init("neon", 1, nullptr);
    EXPECT_EQ(nameText->text(), "<neon>");
    // The fake translator returns a key in angle brackets, so the brackets prove that the text was
    // translated. The 12 is the number of the step that unlocks "neon".
    EXPECT_EQ(levelText->text(), "<CompleteLevel> 12");
    cell->Init("gold", 1, nullptr);
    // The step lookup's -1 for an unlisted theme is shown as it is. The second Init on the same
    // cell also proves that the label follows a change of theme.
    EXPECT_EQ(levelText->text(), "<CompleteLevel> -1") << "a theme no step names";
}

}  // namespace
