/*
 * Covers upgrades from the pricing rules up to the button that sells them. The rule tests evaluate
 * definitions at given levels without a scene. The button tests build the UI by hand, with a fake
 * wallet, advertisements and game data bound as services, then click and check level, price,
 * panels, removals and saved text. Definitions and coins are set before the button is created,
 * because it shows its first state from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UpgradeFakes.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/upgrades/UpgradeObject.h"
#include "game/levels/upgrades/UpgradeRules.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A maximum level of 0 means no limit: the cases below still find a price at level 2000000000.
UpgradeModel Model(std::vector<float> values, std::vector<int> prices, int maxLevel = 0, std::string id = "SPEED") {
    UpgradeModel m;
    m.Id = std::move(id);
    m.Value = std::move(values);
    m.Price = std::move(prices);
    m.MaxLevel = maxLevel;
    return m;
}

// Levels are counted from 0. The value is the first entry plus one increment per level bought, and
// two prices a and b give a + (level + 1) x b. For values {5, 1} and prices {100, 50} at level 4
// that is 5 + 4 = 9 and 100 + 5 x 50 = 350.
TEST(UpgradeRulesTest, ValuesAndPricesPerLevel) {
    struct Case {
        const char* name;
        UpgradeModel model;
        int level;
        float value;
        int price;
        // The amount the next level adds, not the total after it.
        float next;
    };
    // With two prices the increments repeat in turn: {10, 2, 3} gives 10, 12, 15, 17. Three or
    // more prices are read as a list, one per level, and past its end the last price and increment
    // stay: {1, 2, 3, 4} reaches 1 + 2 + 3 + 4 = 10 at level 3, still costs 30 and would add 4
    // again. At the maximum level both price and next increment are 0.
    const Case cases[] = {
        {"defaults, level 0", UpgradeModel{}, 0, 1, 2, 1},
        {"defaults, level 1", UpgradeModel{}, 1, 2, 3, 1},
        {"linear a + (L+1) b", Model({5, 1}, {100, 50}), 4, 9, 350, 1},
        {"cyclic values, level 0", Model({10, 2, 3}, {1, 1}), 0, 10, 2, 2},
        {"cyclic values, level 1", Model({10, 2, 3}, {1, 1}), 1, 12, 3, 3},
        {"cyclic values, level 2", Model({10, 2, 3}, {1, 1}), 2, 15, 4, 2},
        {"cyclic values, level 3", Model({10, 2, 3}, {1, 1}), 3, 17, 5, 3},
        {"list prices, level 0", Model({1, 2, 3, 4}, {10, 20, 30}), 0, 1, 10, 2},
        {"list prices, level 2", Model({1, 2, 3, 4}, {10, 20, 30}), 2, 6, 30, 4},
        {"list prices past the list", Model({1, 2, 3, 4}, {10, 20, 30}), 3, 10, 30, 4},
        {"maximum reached", Model({1, 1}, {1, 1}, 3), 3, 4, 0, 0},
        {"a negative saved level counts as 0", Model({1, 1}, {1, 1}), -5, 1, 2, 1},
        {"a huge level neither loops nor overflows", Model({1, 1}, {1, 1000000}), 2000000000, 2e9f, 2147483647, 1},
    };
    // In the huge case the price would be about 2 x 10^15, so it is held at the largest int,
    // 2147483647.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeStep step = EvaluateUpgrade(&c.model, c.level);
        EXPECT_FLOAT_EQ(step.value, c.value);
        EXPECT_EQ(step.price, c.price);
        EXPECT_FLOAT_EQ(step.nextValue, c.next);
    }
}

// A broken definition keeps its first value if that is finite and not negative, otherwise 1, and
// costs 0 at each level. So {3, -1} holds 3, while {-3, 1} falls back to 1.
TEST(UpgradeRulesTest, UnusableDefinitionsHoldTheirFirstValueWithNothingToBuy) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        UpgradeModel model;
        float value;
    };
    const Case cases[] = {
        {"one value", Model({7}, {1, 1}), 7},
        {"no values", Model({}, {1, 1}), 1},
        {"list prices without a value each", Model({3, 1}, {10, 20, 30}), 3},
        {"no prices", Model({3, 1}, {}), 3},
        {"a negative price", Model({3, 1}, {-10, 5}), 3},
        {"a negative value", Model({3, -1}, {1, 1}), 3},
        {"a negative first value", Model({-3, 1}, {1, 1}), 1},
        {"a non-finite value", Model({nan, 1}, {1, 1}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The problem report and the evaluation have to agree on which definitions are unusable.
        EXPECT_FALSE(UpgradeDefinitionProblem(c.model).empty());
        // Several levels are tried because the value must not grow with the level.
        for (int level : {0, 1, 5}) {
            UpgradeStep step = EvaluateUpgrade(&c.model, level);
            EXPECT_FLOAT_EQ(step.value, c.value);
            EXPECT_EQ(step.price, 0);
        }
    }
    // A null definition is allowed and gives the same fallback of value 1 and price 0.
    EXPECT_FLOAT_EQ(EvaluateUpgrade(nullptr, 3).value, 1);
    EXPECT_EQ(EvaluateUpgrade(nullptr, 3).price, 0);
}

class UpgradeObjectTest : public LevelsTest::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // The services are bound by address, so these fixture members must outlive the buttons
        // that use them.
        ServiceLocator::Bind<Currency::ICurrencyManager>(&wallet);
        ServiceLocator::Bind<IGameData>(&data);
        ServiceLocator::Bind<IUpgradeAds>(&ads);
        canvas = GameObject::Create<RectTransform>("Canvas")->transform();
    }
    GameObject* Ui(const char* name, Engine::Transform* parent) { return GameObject::Create<RectTransform>(name, parent); }
    UpgradeObject* Button(const std::string& id = "SPEED", bool withHelper = false) {
        GameObject* go = Ui("Upgrade", canvas);
        // Inactive until each reference is assigned, so the button does not start half wired;
        // activation and one Step then bring up its first view.
        go->SetActive(false);
        auto* b = go->AddComponent<UpgradeObject>();
        b->Id = id;
        b->LvlText = Ui("Lvl", go->transform())->AddComponent<Engine::Text>();
        GameObject* stand = Ui("PriceStand", go->transform());
        auto* standRect = static_cast<RectTransform*>(stand->transform());
        // These unusual anchors and offsets belong to the stand, not to the price panel inside it,
        // so the hint test can tell whose layout was copied.
        standRect->SetAnchorMin({0.2f, 0.1f});
        standRect->SetAnchorMax({0.8f, 0.3f});
        standRect->SetAnchoredPosition({15, -40});
        GameObject* face = Ui("PricePanel", stand->transform());
        b->PricePanel = face;
        b->PriceText = Ui("Price", face->transform())->AddComponent<Engine::Text>();
        b->FreePanel = Ui("FreePanel", go->transform());
        b->MaxPanel = Ui("MaxPanel", go->transform());
        b->MoveFromPoint = static_cast<RectTransform*>(Ui("From", go->transform())->transform());
        b->MoveFromPoint->SetAnchoredPosition({0, 50});
        // A flight of 1 s at 60 units per second starts at y = 50 and so ends near 110.
        b->MoveTime = 1;
        b->MoveSpeed = 60;
        GameObject* add = Ui("Add", go->transform());
        // The template itself stays hidden; purchases show copies of it.
        add->SetActive(false);
        b->AddPrefab = add->AddComponent<Engine::Text>();
        // The hint hangs under the canvas and not under the button, so disabling the button does
        // not hide it by itself.
        if (withHelper) b->Helper = Ui("Helper", canvas);
        go->SetActive(true);
        Step();
        return b;
    }
    // An unset reference counts as off, and only the object's own flag is read, not its parents'.
    static bool On(const Engine::Ref<GameObject>& g) { return g && g->activeSelf(); }
    // Copies are looked for beside the template; destroyed ones that may still be in the child
    // list are skipped.
    int Flyers(UpgradeObject* b) const {
        int n = 0;
        for (const auto& c : b->AddPrefab->transform()->parent()->gameObject()->Children())
            if (c->name == "Add(Clone)" && Engine::IsAlive(c.get())) ++n;
        return n;
    }

    UpgradesTest::CoinWallet wallet;
    UpgradesTest::ScriptedAds ads;
    LevelsTest::OrderOnlyGameData data;
    Engine::Transform* canvas = nullptr;
};

// Level 0 costs 1 + 1 x 1 = 2, leaving 8 of 10 coins; level 1 then costs 3. The label shows the
// level plus one.
TEST_F(UpgradeObjectTest, DefaultDefinitionSellsLevelsForCoins) {
    data.upgrades = {Model({1, 1}, {1, 1})};
    wallet.coins = 10;
    UpgradeObject* b = Button();
    int raised = 0;
    Engine::Subscription s = b->OnUpgradeAction.Subscribe([&] { ++raised; });
    EXPECT_EQ(b->LvlText->text(), "Lv.1");
    EXPECT_EQ(b->PriceText->text(), "2");
    EXPECT_FLOAT_EQ(b->GetValue(), 1);
    EXPECT_TRUE(On(b->PricePanel));
    EXPECT_FALSE(On(b->FreePanel));
    EXPECT_FALSE(On(b->MaxPanel));
    b->OnClick();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(wallet.coins, 8);
    ASSERT_EQ(wallet.removals.size(), 1u);
    EXPECT_EQ(wallet.removals[0].value, 2);
    EXPECT_EQ(wallet.removals[0].reason, REASON::Buy);
    EXPECT_EQ(wallet.removals[0].itemId, "SPEED");
    EXPECT_EQ(wallet.removals[0].place, PLACE::Upgrades);
    EXPECT_EQ(b->LvlText->text(), "Lv.2");
    EXPECT_EQ(b->PriceText->text(), "3");
    EXPECT_FLOAT_EQ(b->GetValue(), 2);
    EXPECT_GE(saves->saveRequests, 1);
    // No Step has run since the click, so the new level must be written at once, under the
    // upgrade's Id.
    EXPECT_EQ((*saves->disk)["SPEED"], "{\"level\":1}");
}

TEST_F(UpgradeObjectTest, MaxLevelShowsOnlyTheMaximumFace) {
    data.upgrades = {Model({1, 1}, {1, 1}, 3)};
    wallet.coins = 100;
    UpgradeObject* b = Button();
    // Five clicks buy only three levels, for 2 + 3 + 4 = 9 of the 100 coins, so it is the maximum
    // that stops the sale and not the money.
    for (int i = 0; i < 5; ++i) b->OnClick();
    EXPECT_EQ(b->SaveModel->level, 3);
    EXPECT_EQ(b->CurrentPrice, 0);
    EXPECT_TRUE(On(b->MaxPanel));
    EXPECT_FALSE(On(b->PricePanel));
    EXPECT_FALSE(On(b->FreePanel));
    EXPECT_EQ(wallet.removals.size(), 3u);
}

TEST_F(UpgradeObjectTest, UnusableOrMissingDefinitionsAreLoggedOnceAndSellNothing) {
    struct Case {
        const char* name;
        std::vector<UpgradeModel> upgrades;
        float value;
    };
    const Case cases[] = {
        {"no definition", {Model({5, 1}, {1, 1}, 0, "OTHER")}, 1},
        {"a negative price", {Model({4, 1}, {-50, -5})}, 4},
        {"list prices without a value each", {Model({2, 1}, {10, 20, 30})}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        wallet.removals.clear();
        data.upgrades = c.upgrades;
        wallet.coins = 100;
        UpgradeObject* b = Button();
        // A second setup of the same button must not log the warning again, hence the count of 1
        // below.
        b->SetupView();
        b->OnClick();
        EXPECT_FLOAT_EQ(b->GetValue(), c.value);
        EXPECT_TRUE(On(b->MaxPanel));
        EXPECT_FALSE(On(b->PricePanel));
        // There are 100 coins in the wallet, so an empty list shows that the button never tried to
        // sell.
        EXPECT_TRUE(wallet.removals.empty());
        EXPECT_EQ(logs.CountOfType(Engine::LogType::Warning), 1);
        Engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(UpgradeObjectTest, TheAdvertisementPathGrantsOnlyAWatchedAdvertisement) {
    // Each level costs 100 here and the wallet holds 10, so only an advertisement can raise the
    // level.
    data.upgrades = {Model({1, 1}, {100, 0})};
    wallet.coins = 10;
    ads.ready = true;
    UpgradeObject* b = Button();
    EXPECT_TRUE(On(b->FreePanel));
    EXPECT_FALSE(On(b->PricePanel));
    b->OnClick();
    ASSERT_EQ(ads.pending.size(), 1u);
    // An advertisement that was not watched to the end leaves the level at 0, and the button can
    // be tapped again.
    ads.Finish(false);
    EXPECT_EQ(b->SaveModel->level, 0);
    b->OnClick();
    ads.Finish(true);
    EXPECT_EQ(b->SaveModel->level, 1);
    EXPECT_TRUE(wallet.removals.empty());
    // Arriving after the button was disabled, the reward still counts and is saved.
    b->OnClick();
    b->gameObject()->SetActive(false);
    ads.Finish(true);
    EXPECT_EQ(b->SaveModel->level, 2);
    EXPECT_EQ((*saves->disk)["SPEED"], "{\"level\":2}");
    // No advertisement ready: the price face shows, and a tap the player cannot pay does nothing.
    b->gameObject()->SetActive(true);
    ads.ready = false;
    // Changing the flag notifies nobody, so the view has to be refreshed by hand.
    b->SetupView();
    EXPECT_TRUE(On(b->PricePanel));
    EXPECT_FALSE(On(b->FreePanel));
    b->OnClick();
    EXPECT_EQ(b->SaveModel->level, 2);
    // The fake also logs refused requests, so the button must have seen the shortage itself
    // without asking the wallet.
    EXPECT_TRUE(wallet.removals.empty());
}

TEST_F(UpgradeObjectTest, ARefusedRemovalChangesNothing) {
    data.upgrades = {Model({1, 1}, {1, 1})};
    wallet.coins = 10;
    // The 10 coins cover the price of 2, so the button does ask, and the wallet's refusal is the
    // only obstacle.
    wallet.refuse = true;
    UpgradeObject* b = Button();
    b->OnClick();
    EXPECT_EQ(b->SaveModel->level, 0);
    EXPECT_EQ(Flyers(b), 0);
}

TEST_F(UpgradeObjectTest, TheHintStandsOverThePriceOnlyAtLevelZeroWhenPayable) {
    data.upgrades = {Model({1, 1}, {1, 1})};
    // The first level costs 2, so 1 coin keeps the hint hidden and 5 coins show it.
    wallet.coins = 1;
    UpgradeObject* poor = Button("SPEED", true);
    EXPECT_FALSE(On(poor->Helper));
    Engine::DestroyImmediate(poor->gameObject());
    wallet.coins = 5;
    UpgradeObject* b = Button("SPEED", true);
    ASSERT_TRUE(On(b->Helper));
    auto* rect = static_cast<RectTransform*>(b->Helper->transform());
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.2f, 0.1f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(0.8f, 0.3f));
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(15, -40));
    b->OnClick();
    // The 3 coins left still pay the next price of 3, so the hint goes because the level is no
    // longer 0. Enabling the button again must not bring it back.
    EXPECT_FALSE(On(b->Helper));
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_FALSE(On(b->Helper));
}

TEST_F(UpgradeObjectTest, TheIncrementFliesInRealTimeAndASecondPurchaseReplacesIt) {
    data.upgrades = {Model({20, 2.4f}, {1, 1})};
    wallet.coins = 100;
    UpgradeObject* b = Button();
    b->OnClick();
    ASSERT_TRUE(b->flyer);
    // The increment of 2.4 is shown as a whole number.
    EXPECT_EQ(b->flyer->text(), "+2");
    auto* rect = static_cast<RectTransform*>(b->flyer->transform());
    // One frame of 1/60 s at 60 units per second moves the text from 50 to about 51.
    EXPECT_NEAR(rect->anchoredPosition().y, 50, 1.5f);  // the first step moves it at once
    StepSeconds(0.5);
    // After half a second it should be near 80. The second purchase below replaces this text, so
    // rect must not be used after it.
    EXPECT_GT(rect->anchoredPosition().y, 70);
    b->OnClick();
    Step();
    EXPECT_EQ(Flyers(b), 1);
    // Slightly longer than the flight time of 1 s, after which the copy is gone and the reference
    // tests false.
    StepSeconds(1.1);
    EXPECT_EQ(Flyers(b), 0);
    EXPECT_FALSE(b->flyer);
}

TEST_F(UpgradeObjectTest, TheLevelSurvivesARestart) {
    data.upgrades = {Model({1, 1}, {1, 1})};
    wallet.coins = 100;
    Button()->OnClick();
    // The definitions live in the fixture and survive the restart, but the new button can know its
    // level only from the save. Services and canvas are set up again before it is built.
    RestartApplication();
    ServiceLocator::Bind<Currency::ICurrencyManager>(&wallet);
    ServiceLocator::Bind<IGameData>(&data);
    canvas = GameObject::Create<RectTransform>("Canvas")->transform();
    UpgradeObject* b = Button();
    EXPECT_EQ(b->SaveModel->level, 1);
    EXPECT_EQ(b->LvlText->text(), "Lv.2");
    EXPECT_FLOAT_EQ(b->GetValue(), 2);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
