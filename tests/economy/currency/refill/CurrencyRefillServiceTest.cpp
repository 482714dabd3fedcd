/*
 * Tests the service that grants currency step by step over time up to a cap, and the widget that
 * shows its countdown. A test puts a balance and often a last grant time into fakes, sets the
 * clock and starts the service, which catches up on missed steps at once. Later steps come from
 * CheckRefills or from stepped seconds. The fakes outlive the service, so a test can start it
 * again on the same wallet and saves.
 */
#include <gtest/gtest.h>

#include <climits>

#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/currency/refill/CurrencyRefillTimer.h"
#include "engine/ui/Text.h"
#include "framework/contracts/ILocalisationManager.h"
#include "tests/economy/bonus/BonusFixture.h"
#include "ui/widgets/UniversalText.h"

using namespace BonusTest;
using Engine::LogType;
using Tavrick::Currency::CurrencyRefillService;
using Tavrick::Currency::CurrencyRefillServiceConfig;
using Tavrick::Currency::CurrencyRefillTimer;

namespace {

/// Translations as "<key>!" so a test sees which key was asked.
class FakeTexts : public Tavrick::Localisation::ILocalisationManager {
public:
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& CurrentLanguageChanged() override { return changed_; }
    std::vector<Tavrick::Localisation::Language> GetAllLanguages() override { return {}; }
    void SetCurrentLanguage(const std::string&) override {}
    std::optional<Tavrick::Localisation::Language> GetCurrentLanguage() override { return std::nullopt; }
    std::string GetTranslation(const std::string& key, const std::vector<std::any>&) override { return key + "!"; }
    std::string GetTranslationByLanguage(const std::string& key, const std::string&, const std::vector<std::any>&) override {
        return key + "!";
    }

private:
    Engine::Event<> changed_;
};

using Row = CurrencyRefillServiceConfig::CurrencyRefillConfig;

class CurrencyRefillServiceTest : public BonusFixture {
protected:
    // Missed steps are granted during the start, so balance, stored time and clock must be set
    // before this call. An earlier service is destroyed at once, as it would go on reacting to the
    // same wallet; pointers to it are then dead.
    CurrencyRefillService* StartRefill(std::vector<Row> rows) {
        auto config = std::make_unique<CurrencyRefillServiceConfig>();
        config->ReffiledCurrencies = std::move(rows);
        if (refill) Engine::DestroyImmediate(refill->gameObject());
        return refill = Start<CurrencyRefillService>("CurrencyRefillService", std::move(config));
    }
    void StoreRefillTime(const std::string& text) {
        saves.documents["CurrencyRefill"] =
            "{\"LastReffiledTimes\":[{\"Currency\":101,\"LastReffiledTime\":\"" + text + "\"}]}";
    }
    std::string Stored() const {
        return refill->SaveVO().LastReffiledTimes.empty() ? "" : refill->SaveVO().LastReffiledTimes[0].LastReffiledTime;
    }
    int Coins() { return wallet.balances[CURRENCY::Coins]; }

    CurrencyRefillService* refill = nullptr;
};

// 1 coin every 30 minutes, up to a cap of 5.
const Row kCoins30{"Coins", 30, 1, 5};

TEST_F(CurrencyRefillServiceTest, StepsAreCaughtUpToTheCapAndCountedFromTheLastGrant) {
    // From 12:00 to 13:40 is 100 minutes, so 3 whole steps; the 10 minutes left over are dropped,
    // as the stored time becomes 13:40 and not 13:30. After 29 minutes no step is due and the
    // stored time stays, so the wait goes on.
    struct Case {
        const char* name;
        int balance;
        std::string stored;  // "" : none
        int openHour, openMinute;
        int added;
        std::string storedAfter;
    } cases[] = {
        {"14:10 after 12:00 from 1", 1, LocalText(2026, 3, 10, 12), 14, 10, 4, LocalText(2026, 3, 10, 14, 10)},
        {"13:40 after 12:00 from 1", 1, LocalText(2026, 3, 10, 12), 13, 40, 3, LocalText(2026, 3, 10, 13, 40)},
        {"12:29 after 12:00", 1, LocalText(2026, 3, 10, 12), 12, 29, 0, LocalText(2026, 3, 10, 12)},
        {"below the cap, no time: the clock starts", 2, "", 9, 0, 0, LocalText(2026, 3, 10, 9)},
        {"an unreadable time: the clock starts", 2, "soon", 9, 0, 0, LocalText(2026, 3, 10, 9)},
        {"at the cap, no time: nothing", 5, "", 9, 0, 0, ""},
    };
    for (const Case& c : cases) {
        wallet.balances[CURRENCY::Coins] = c.balance;
        wallet.additions.clear();
        // Emptied before StoreRefillTime, or a case that stores no time could read the one from
        // the case before.
        saves.documents.clear();
        saves.Restart();
        if (!c.stored.empty()) StoreRefillTime(c.stored);
        SetNow(2026, 3, 10, c.openHour, c.openMinute);
        StartRefill({kCoins30});
        EXPECT_EQ(Coins(), c.balance + c.added) << c.name;
        EXPECT_EQ(Stored(), c.storedAfter) << c.name;
        EXPECT_EQ(saves.normalSaves, c.storedAfter == c.stored ? 0 : 1) << c.name << ": every store asks for a save";
        // All steps due arrive as one addition, 4 and not four times 1. Without a grant the list
        // may be empty, so it is not indexed.
        if (c.added) {
            EXPECT_EQ(wallet.additions[0], (FakeWallet::Addition{CURRENCY::Coins, c.added, REASON::Refill,
                                                                  "CurrencyRefillService", PLACE::Progress}))
                << c.name;
        }
    }
}

TEST_F(CurrencyRefillServiceTest, ASpendFromTheCapOrAboveStartsTheClock) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 5;
    StartRefill({kCoins30});
    EXPECT_TRUE(refill->SaveVO().LastReffiledTimes.empty());
    wallet.RemoveCurrency(CURRENCY::Coins, 1, REASON::Buy, "", PLACE::Shop);
    EXPECT_EQ(Stored(), LocalText(2026, 3, 10, 12));
    SetNow(2026, 3, 10, 12, 30);
    refill->CheckRefills();
    EXPECT_EQ(Coins(), 4) << "exactly 30 minutes is not later";
    // One second past the interval grants the step, and the stored time is that of the grant,
    // 12:30:01, not the 12:30:00 at which the interval ended.
    SetNow(2026, 3, 10, 12, 30, 1);
    refill->CheckRefills();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Stored(), LocalText(2026, 3, 10, 12, 30, 1));
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(2));
    refill->CheckRefills();
    EXPECT_EQ(Coins(), 5) << "full";

    // From above the cap: 7 - 3 leaves 4.
    StartRefill({kCoins30});
    wallet.balances[CURRENCY::Coins] = 7;
    saves.Restart();
    SetNow(2026, 3, 11, 8);
    wallet.RemoveCurrency(CURRENCY::Coins, 3, REASON::Buy, "", PLACE::Shop);
    EXPECT_EQ(Stored(), LocalText(2026, 3, 11, 8));
    EXPECT_EQ(saves.normalSaves, 1);
}

TEST_F(CurrencyRefillServiceTest, OddRowsNeitherDivideByZeroNorOverflow) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 0;
    wallet.balances[CURRENCY::Level] = 0;
    StoreRefillTime(LocalText(2016, 3, 10, 12));
    int checks = 0;
    // Level has an interval of 0, which must be caught before the division. For Coins, ten years
    // of one-minute steps, over 5 million, times INT_MAX does not fit an int, so the grant is
    // limited to the room left under the cap. Gems must add no error of its own.
    StartRefill({{"Level", 0, 1, 5}, {"Coins", 1, INT_MAX, INT_MAX}, {"Gems", 1, 1, 5}});
    // Subscribed after the start, so just the checks in the 3.5 s below count: one a second gives
    // 3, and the half second keeps the result off the edge.
    auto subscription = refill->TimerUpdatedEvent.Subscribe([&] { ++checks; });
    EXPECT_EQ(Coins(), INT_MAX) << "ten years of steps, capped at the distance to the cap";
    EXPECT_EQ(wallet.balances[CURRENCY::Level], 0);
    StepSeconds(3.5);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << "the interval of 0 is reported once" << logs.Dump();
    EXPECT_EQ(refill->GetValueForRefill(CURRENCY::Coins), INT_MAX);
    EXPECT_EQ(refill->GetMaxRefillCount(CURRENCY::Level), 5);
    EXPECT_EQ(refill->GetMaxRefillCount(CURRENCY::Vip), -1);
    EXPECT_EQ(refill->GetValueForRefill(std::nullopt), -1);
}

// The clock put back a day after the last step: the next step comes one interval after the
// start, not a day and an interval later, also after a restart.
TEST_F(CurrencyRefillServiceTest, AStoredTimeAfterNowCountsAsNow) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 1;
    StoreRefillTime(LocalText(2026, 3, 11, 12));
    StartRefill({kCoins30});
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Stored(), LocalText(2026, 3, 10, 12)) << "stored as now";
    EXPECT_EQ(saves.normalSaves, 1);
    // One of the 30 minutes has passed since the corrected time, which leaves 29.
    SetNow(2026, 3, 10, 12, 1);
    EXPECT_EQ(refill->GetTimerForRefill(CURRENCY::Coins), Engine::TimeSpan::FromMinutes(29));
    // Writes the corrected time out so that it lasts through the restart. From 12:00 to 12:31 one
    // step is then due, which takes the balance to 2.
    saves.Write();
    saves.Restart();
    SetNow(2026, 3, 10, 12, 31);
    StartRefill({kCoins30});
    EXPECT_EQ(Coins(), 2);
}

TEST_F(CurrencyRefillServiceTest, TimersCountToTheNextStepAndToTheCap) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 2;
    // The next step is due at 12:20, so in 20 minutes. From 2 to the cap of 5 takes three steps:
    // 20 + 2 * 30 = 80 minutes.
    StoreRefillTime(LocalText(2026, 3, 10, 11, 50));
    StartRefill({kCoins30});
    EXPECT_EQ(refill->GetTimerForRefill(CURRENCY::Coins), Engine::TimeSpan::FromMinutes(20));
    EXPECT_EQ(refill->GetTotalTimerForRefill(CURRENCY::Coins), Engine::TimeSpan::FromMinutes(80));
    EXPECT_TRUE(refill->CanBeRefilled(CURRENCY::Coins));
    EXPECT_EQ(refill->GetTimerForRefill(CURRENCY::Vip).ticks, 0);
    EXPECT_EQ(refill->GetTotalTimerForRefill(CURRENCY::Vip).ticks, 0);
}

class CurrencyRefillTimerTest : public CurrencyRefillServiceTest {
protected:
    // The object stays inactive until its fields are set, so that the timer does not wake up with
    // null texts. Pass false to run without a localisation service.
    CurrencyRefillTimer* MakeTimer(bool withTexts = true) {
        if (withTexts) Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
        Engine::GameObject* go = Engine::GameObject::Create("RefillTimer");
        go->SetActive(false);
        auto* timer = go->AddComponent<CurrencyRefillTimer>();
        timer->_currency = CURRENCY::Coins;
        timer->_timerPrefixLocalizationKey = "NextIn";
        timer->_timerObject = Engine::GameObject::Create("Running", go->transform());
        timer->_timerText = Text(*go, "TimerText");
        timer->_bonusValue = Text(*go, "Value");
        go->SetActive(true);
        return timer;
    }
    static Tavrick::UI::UniversalText* Text(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent.transform());
        go->AddComponent<Engine::Text>();
        return go->AddComponent<Tavrick::UI::UniversalText>();
    }
    FakeTexts texts;
};

TEST_F(CurrencyRefillTimerTest, ShowsThePrefixedCountdownOrTheFullText) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 5;
    wallet.prefixes[CURRENCY::Coins] = "+";
    StartRefill({kCoins30});
    CurrencyRefillTimer* timer = MakeTimer();
    // At the cap the countdown object is hidden and the text comes from the key Full. The value
    // line joins the wallet's prefix, the amount per step and the translated currency name.
    EXPECT_FALSE(timer->_timerObject->activeSelf());
    EXPECT_EQ(timer->_timerText->text(), "Full!");
    EXPECT_EQ(timer->_bonusValue->text(), "+1 Coins!");
    wallet.RemoveCurrency(CURRENCY::Coins, 1, REASON::Buy, "", PLACE::Shop);
    // The spend at 12:00 started the clock, and one second later 29:59 is left. The check that
    // follows brings the new time to the widget.
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(1));
    refill->CheckRefills();
    EXPECT_TRUE(timer->_timerObject->activeSelf());
    EXPECT_EQ(timer->_timerText->text(), "NextIn! 00:29:59");
}

TEST_F(CurrencyRefillTimerTest, LongIntervalsShowTotalHoursAndNoTextsStayEmpty) {
    SetNow(2026, 3, 10, 12);
    wallet.balances[CURRENCY::Coins] = 1;
    StoreRefillTime(LocalText(2026, 3, 10, 12));
    // 1500 minutes are 25 hours, so one second later 24:59:59 is left. Hours are counted in total;
    // splitting off a day would show 00:59:59. Without texts the prefix is empty and its
    // separating space stays.
    StartRefill({{"Coins", 1500, 1, 5}});
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(1));
    CurrencyRefillTimer* timer = MakeTimer(false);
    EXPECT_EQ(timer->_timerText->text(), " 24:59:59");
    EXPECT_EQ(timer->_bonusValue->text(), "");
}

}  // namespace
