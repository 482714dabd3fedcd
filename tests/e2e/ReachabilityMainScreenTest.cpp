// The main screen around TAP TO PLAY as a player meets it: every control takes its tap with the
// hourly bonus ready and cooling down, for a VIP player and not; and the bonus button's
// wiring: one take, written at once, counted into the wallet's counter when its icons land.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/autoplay/HourlyBonusDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Text.h"
#include "framework/contracts/ICurrencyManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/Reachability.h"

namespace {

using TavrickE2E::ReachabilityTest;

Engine::GameObject* Shown(const std::string& name) {
    Engine::GameObject* found = Engine::GameObject::Find(name);
    return found && found->activeInHierarchy() ? found : nullptr;
}

std::optional<Tavrick::Autoplay::VisibleButton> BonusButton() {
    return Tavrick::Autoplay::FindButtonUnder("MainScreen", "HourlyBonusButton");
}

bool ShowsReady() {
    auto button = BonusButton();
    return button && button->label.find("COLLECT") != std::string::npos;
}

/// The main screen with no popup over it (the start-up's promotions are closed).
bool MainScreenShown() {
    auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
    if (popups && popups->GetCurrentPopup()) popups->CloseAllPopups();
    return Shown("MainScreen") && BonusButton() && popups && !popups->GetCurrentPopup();
}

std::string CounterText() {
    Engine::GameObject* coins = Shown("WalletCoins");
    auto* text = coins ? coins->GetComponentInChildren<Engine::Text>() : nullptr;
    return text ? text->text() : "";
}

int Coins() {
    auto* wallet = Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>(true);
    return wallet ? wallet->GetCurrency(Tavrick::CURRENCY::Coins) : -1;
}

/// The coins the save file on the disk holds.
int SavedCoins() {
    const nlohmann::json doc =
        TavrickE2E::ReadJson(std::filesystem::path(Engine::Application::persistentDataPath()) / "save.json");
    if (doc.is_discarded() || !doc.contains("Currencies")) return -1;
    const auto& names = doc["Currencies"]["currency_names"];
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "Coins") return doc["Currencies"]["currency_values"][i].get<int>();
    return -1;
}

class MainScreenTest : public ReachabilityTest {
protected:
    void TapBonus() {
        std::optional<Tavrick::Autoplay::VisibleButton> button = BonusButton();
        ASSERT_TRUE(button);
        Engine::Input::Simulated().Tap(0, button->center);
        StepSeconds(0.1);
    }
};

TEST_F(ReachabilityTest, EveryControlOfTheMainScreenTakesItsTap) {
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(Pump(MainScreenShown)) << Engine::DumpHierarchy();
    StepSeconds(1);
    ASSERT_TRUE(ShowsReady()) << BonusButton()->label;
    // The starter sale runs: its banner's open and buy buttons are in the slideshow.
    EXPECT_TRUE(Tavrick::Autoplay::FindButtonUnder("BannersSlideshow", "OpenButton"));
    EXPECT_TRUE(Tavrick::Autoplay::FindButtonUnder("BannersSlideshow", "ProductButton"));
    Look("main screen, bonus ready");

    Tavrick::Autoplay::ScriptedPlayer player;
    player.AddDriver(Tavrick::Autoplay::MakeHourlyBonusDriver());
    for (int frame = 0; frame < 60 * 15 && player.Reports().empty(); ++frame) {
        player.Tick();
        Step(1.0f / 60);
    }
    ASSERT_EQ(player.Reports(), std::vector<std::string>{"hourly bonus: +100 Coins"});
    ASSERT_FALSE(ShowsReady());
    Look("main screen, bonus cooling down");

    auto* wallet = Tavrick::ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>();
    ASSERT_NE(wallet, nullptr);
    wallet->AddCurrency(Tavrick::CURRENCY::Vip, 1, Tavrick::REASON::Buy, "", Tavrick::PLACE::Shop);
    StepSeconds(0.5);
    ASSERT_NE(Shown("VipBadge"), nullptr);
    Look("main screen, vip");
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults() << Engine::DumpHierarchy();
}

TEST_F(MainScreenTest, TheHourlyBonusIsTakenOnceWrittenAtOnceAndCountedIntoTheCounter) {
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(Pump(MainScreenShown)) << Engine::DumpHierarchy();
    StepSeconds(0.5);
    const int before = Coins();
    ASSERT_EQ(CounterText(), std::to_string(before));

    TapBonus();
    // The wallet and the file on the disk have it at once; the counter holds the old number
    // while the icons fly.
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(SavedCoins(), before + 100);
    EXPECT_EQ(CounterText(), std::to_string(before));
    StepSeconds(4);
    EXPECT_EQ(CounterText(), std::to_string(before + 100));
    EXPECT_FALSE(ShowsReady());

    // Cooling down: a second tap takes nothing.
    TapBonus();
    StepSeconds(1);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(CounterText(), std::to_string(before + 100));
}

TEST_F(MainScreenTest, PlayStartingMidFlightLeavesTheCounterOnTheBalanceAndTheFlightUnbound) {
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(Pump(MainScreenShown)) << Engine::DumpHierarchy();
    StepSeconds(0.5);
    const int before = Coins();
    TapBonus();
    // Play starts while the icons fly: the screen goes, and comes back with the true balance.
    Engine::GameObject* screen = Shown("MainScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Tavrick::ServiceLocator::Get<Tavrick::Currency::CurrencyFly>(true), nullptr);
    screen->SetActive(false);
    // A hidden screen's flight cannot fly: other screens' rewards do not find it.
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::Currency::CurrencyFly>(true), nullptr);
    StepSeconds(0.1);
    screen->SetActive(true);
    StepSeconds(0.1);
    EXPECT_EQ(CounterText(), std::to_string(before + 100));
    EXPECT_NE(Tavrick::ServiceLocator::Get<Tavrick::Currency::CurrencyFly>(true), nullptr);
}

}  // namespace
