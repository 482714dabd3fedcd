/*
 * Checks the timed bonus from the stored time of the last take to the button a player sees. The
 * tests set a fixed clock, take a bonus and move the clock on, then compare readiness, remaining
 * time, wallet additions and events. The button tests put a take button over the same manager and
 * read its texts and its two state objects. Events raised during loading are caught through the
 * hook that runs before Load().
 */
#include <gtest/gtest.h>

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/HourlyBonusTakeButton.h"
#include "engine/ui/Text.h"
#include "tests/economy/bonus/BonusFixture.h"
#include "ui/widgets/UniversalText.h"

using namespace BonusTest;
using Engine::LogType;
using Tavrick::Bonus::HourlyBonus;
using Tavrick::Bonus::HourlyBonusManager;
using Tavrick::Bonus::HourlyBonusManagerConfig;
using Tavrick::Bonus::HourlyBonusTakeButton;

namespace {

// Takes the list by value and moves it into a configuration that the caller owns, ready to hand to
// Start().
std::unique_ptr<HourlyBonusManagerConfig> Bonuses(std::vector<HourlyBonus> bonuses) {
    auto config = std::make_unique<HourlyBonusManagerConfig>();
    config->configs = std::move(bonuses);
    return config;
}

class HourlyBonusManagerTest : public BonusFixture {
protected:
    // The default is one bonus with code "180m", an interval of 180 minutes and a reward of 100
    // coins.
    HourlyBonusManager* StartManager(std::vector<HourlyBonus> bonuses = {{"180m", 180, "Coins", 100}},
                                     const std::function<void(HourlyBonusManager&)>& beforeLoad = {}) {
        manager = Start<HourlyBonusManager>("HourlyBonusManager", Bonuses(std::move(bonuses)), beforeLoad);
        return manager;
    }

    /// A take button for the code, with a countdown, both state objects and both amount texts.
    HourlyBonusTakeButton* MakeButton(const std::string& code) {
        Engine::GameObject* go = Engine::GameObject::Create("TakeButton");
        // The object stays inactive until its fields are filled, so that the button does not
        // become active without its code and its texts.
        go->SetActive(false);
        auto* button = go->AddComponent<HourlyBonusTakeButton>();
        button->HourlyBonusCode = code;
        button->placement = PLACE::Shop;
        button->TimerObject = Engine::GameObject::Create("Timer", go->transform());
        button->CollectObject = Engine::GameObject::Create("Collect", go->transform());
        button->Timer = Text(*button->TimerObject.Get(), "TimerText");
        button->BonusValue = Text(*go, "Value");
        button->BonusValueOnly = Text(*go, "ValueOnly");
        go->SetActive(true);
        return button;
    }
    static Tavrick::UI::UniversalText* Text(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent.transform());
        // The engine's text component is added before the UniversalText on the same object, so it
        // is already there for the wrapper to use.
        go->AddComponent<Engine::Text>();
        return go->AddComponent<Tavrick::UI::UniversalText>();
    }

    HourlyBonusManager* manager = nullptr;
};

TEST_F(HourlyBonusManagerTest, FreshInstallIsReadyAtTheFirstTickAndSaysSoOnce) {
    int ready = 0;
    Engine::Subscription subscription;
    StartManager({{"180m", 180, "Coins", 100}, {"30m", 30, "Coins", 5}}, [&](HourlyBonusManager& m) {
        // Subscribed through the hook because a new player's bonuses are announced while the
        // manager loads; afterwards would be too late to count them.
        subscription = m.BonusReadyEvent.Subscribe([&](const std::string&) { ++ready; });
    });
    EXPECT_EQ(ready, 2) << "one per configured bonus";
    EXPECT_TRUE(manager->IsBonusReady("180m"));
    EXPECT_EQ(manager->GetTimer("180m").ticks, 0);
    StepSeconds(3.5);
    EXPECT_EQ(ready, 2) << "not again while it stays ready";
    // Loading without a stored time fills one in but requests no save, neither normal nor forced.
    EXPECT_EQ(saves.normalSaves + saves.forcedSaves, 0) << "the filled-in time waits for the next save";
    EXPECT_EQ(logs.Count(LogType::Log, "HourlyBonusManager: Load"), 1);
}

TEST_F(HourlyBonusManagerTest, ReadyAfterWholeMinutesAndReadyEventAfterTheNextExpiry) {
    // Starting at 30 seconds past the minute shows that the wait is counted from the exact moment:
    // 10:00:30 plus 180 minutes is 13:00:30, not 13:00:00.
    SetNow(2026, 3, 10, 10, 0, 30);
    StartManager();
    int ready = 0;
    // Subscribed after loading, so the announcement made at start-up is not counted and the number
    // begins at 0.
    auto subscription = manager->BonusReadyEvent.Subscribe([&](const std::string&) { ++ready; });
    manager->TakeBonus(PLACE::Shop, "180m");
    EXPECT_FALSE(manager->IsBonusReady("180m"));
    SetNow(2026, 3, 10, 13, 0, 29);
    EXPECT_FALSE(manager->IsBonusReady("180m")) << "179 minutes 59 seconds";
    EXPECT_EQ(manager->GetTimer("180m"), Engine::TimeSpan::FromSeconds(1));
    // The update is called directly, so the test decides at which clock time the manager looks for
    // an expired wait.
    manager->UpdateTimer();
    EXPECT_EQ(ready, 0);
    SetNow(2026, 3, 10, 13, 0, 30);
    EXPECT_TRUE(manager->IsBonusReady("180m"));
    manager->UpdateTimer();
    EXPECT_EQ(ready, 1);
}

TEST_F(HourlyBonusManagerTest, TakeCreditsThenSavesThenTellsAndGrantsOnceAfterDays) {
    SetNow(2026, 3, 10, 10);
    StartManager();
    auto subscription = manager->BonusTakenEvent.Subscribe([&](const std::string& code) { journal.push_back("taken " + code); });
    // Removes whatever start-up may have written, so that the comparison covers the take alone.
    journal.clear();
    manager->TakeBonus(PLACE::Shop, "180m");
    // The credit comes before the save so that the saved state can include it, and listeners are
    // told last, when both are done.
    EXPECT_EQ(journal, (std::vector<std::string>{"add 100", "save", "taken 180m"}));
    ASSERT_EQ(wallet.additions.size(), 1u);
    EXPECT_EQ(wallet.additions[0], (FakeWallet::Addition{CURRENCY::Coins, 100, REASON::HourlyBonus, "", PLACE::Shop}));

    // Four days hold 32 intervals of three hours, yet one take uses up all the waiting: the second
    // call at the same moment is refused.
    SetNow(2026, 3, 14, 10);
    manager->TakeBonus(PLACE::Shop, "180m");
    manager->TakeBonus(PLACE::Shop, "180m");
    EXPECT_EQ(wallet.additions.size(), 2u) << "readiness does not pile up over days";
    EXPECT_EQ(logs.Count(LogType::Log, "HourlyBonusManager: Bonus is not ready"), 1);
    // An unknown code is treated like a bonus that is not ready: the same log line and no credit.
    manager->TakeBonus(PLACE::Shop, "unknown");
    EXPECT_EQ(logs.Count(LogType::Log, "HourlyBonusManager: Bonus is not ready"), 2);
    EXPECT_EQ(wallet.additions.size(), 2u);
}

TEST_F(HourlyBonusManagerTest, StoredTimesReadBackAndOddTextsStayInsideTheCalendar) {
    // The timer is what remains at 10:00 with a 180-minute interval. A take at 09:00 leaves two
    // hours, and a ready bonus has a zero timer.
    struct Case {
        const char* name;
        std::string stored;
        bool ready;
        Engine::TimeSpan timer;
    } cases[] = {
        {"taken an hour ago", LocalText(2026, 3, 10, 9), false, Engine::TimeSpan::FromHours(2)},
        {"unreadable: the earliest date", "not a date", true, {}},
        {"day first", "25/12/2025 10:00:00", true, {}},
        // A stored time after now (the clock was put back) counts as now: one interval to wait.
        {"a day after now", LocalText(2026, 3, 11, 10), false, Engine::TimeSpan::FromHours(3)},
        {"the calendar's last hour", LocalText(9999, 12, 31, 23), false, Engine::TimeSpan::FromHours(3)},
    };
    for (const Case& c : cases) {
        // The manager of the previous case is destroyed first, so that two of them do not run side
        // by side under one name.
        if (manager) Engine::DestroyImmediate(manager->gameObject());
        logs.Clear();
        SetNow(2026, 3, 10, 10);
        // The document is keyed by "HourlyBonus" followed by the bonus code, and is written as raw
        // text so that unreadable dates can be tried too.
        saves.documents["HourlyBonus180m"] = "{\"LastTakeBonusTime\":\"" + c.stored + "\"}";
        saves.Restart();
        StartManager();
        EXPECT_EQ(manager->IsBonusReady("180m"), c.ready) << c.name;
        EXPECT_EQ(manager->GetTimer("180m"), c.timer) << c.name;
        EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << c.name << logs.Dump();
        Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(1));
        // One minute later the timer must have dropped by a minute, 3:00:00 to 2:59:00 for the
        // future times. If a future time were replaced by the current time at every query, the
        // timer would stay at three hours and the bonus would never come. Timers already at zero
        // stay there and do not go negative.
        EXPECT_EQ(manager->GetTimer("180m"), c.timer.ticks > Engine::TimeSpan::FromMinutes(1).ticks
                                                 ? c.timer - Engine::TimeSpan::FromMinutes(1)
                                                 : Engine::TimeSpan{})
            << c.name << ": counting down";
    }
}

TEST_F(HourlyBonusManagerTest, ButtonShowsTotalHoursThenCollectState) {
    SetNow(2026, 3, 10, 10);
    // 1500 minutes are 25 hours, more than a day, so a text that dropped whole days would show
    // 01:00:00.
    StartManager({{"25h", 1500, "Coins", 40}});
    manager->TakeBonus(PLACE::Shop, "25h");
    HourlyBonusTakeButton* button = MakeButton("25h");
    // Checked without stepping time: the button must show its state as soon as it is activated.
    EXPECT_TRUE(button->TimerObject->activeSelf());
    EXPECT_FALSE(button->CollectObject->activeSelf());
    EXPECT_EQ(button->Timer->text(), "25:00:00");
    EXPECT_EQ(button->BonusValueOnly->text(), "40");
    EXPECT_EQ(button->BonusValue->text(), "40 ") << "no localisation service: no currency name";

    int taken = 0;
    auto subscription = button->BonusTaken.Subscribe([&] { ++taken; });
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(1500));
    // A little over one second, so that the button's periodic refresh notices the expired wait.
    StepSeconds(1.1);
    EXPECT_FALSE(button->TimerObject->activeSelf());
    EXPECT_TRUE(button->CollectObject->activeSelf());
    button->OnButtonClick();
    EXPECT_EQ(taken, 1);
    // The first addition came from the direct take above, the second from the click.
    EXPECT_EQ(wallet.additions.size(), 2u);
    StepSeconds(1.1);
    EXPECT_TRUE(button->TimerObject->activeSelf());
    // Stepping moves the clock as well, so the new 25-hour wait has already lost a second.
    EXPECT_EQ(button->Timer->text(), "24:59:59");
}

TEST_F(HourlyBonusManagerTest, ButtonWithAnUnknownCodeShowsNeitherStateAndLogsOnce) {
    StartManager();
    // The default configuration has "180m" alone, so this code matches no bonus.
    HourlyBonusTakeButton* button = MakeButton("60m");
    // Long enough for repeated refreshes, so an error logged at each of them would raise the count
    // above one.
    StepSeconds(2.5);
    EXPECT_FALSE(button->TimerObject->activeSelf());
    EXPECT_FALSE(button->CollectObject->activeSelf());
    EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << logs.Dump();
}

}  // namespace
