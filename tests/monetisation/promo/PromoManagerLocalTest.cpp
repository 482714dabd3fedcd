/*
 * Checks how PromoManagerLocal picks, refuses, shows and remembers promotions. A test builds
 * configs with Promo(), hands them to Start(), then asks RefusalReason for the rule that says no,
 * or calls a placement check and closes popups to walk the queue. Time comes from the fixed engine
 * clock and persistence from the fake saves, so days and restarts are set by hand. The first run
 * starts at NewLoading and later ones at Loading, which decides what is shown before a test makes
 * its first call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/config/DateTimeFormat.h"
#include "monetisation/promo/ui/PromoPopup.h"
#include "tests/monetisation/promo/PromoFixture.h"

using namespace PromoTest;
using Engine::LogType;
using Engine::TimeSpan;

namespace {

class PromoManagerLocalTest : public PromoFixture {};

std::vector<std::string> Ids(const std::vector<const PromoConfig*>& list) {
    std::vector<std::string> out;
    for (const PromoConfig* c : list) out.push_back(c->PromoID);
    return out;
}

TEST_F(PromoManagerLocalTest, ShowsByPriorityOnePerClosedPopupUpToTheLimit) {
    std::vector<std::string> started;
    // "elsewhere" has the highest priority but lists Loading alone, and a first run checks
    // NewLoading, so it stays out of both the start-up and the Shop check.
    Start({Promo("low", 1), Promo("tieA", 5), Promo("tieB", 5), Promo("top", 7), Promo("elsewhere", 9, {"Loading"})});
    auto sub = manager->PromoStarted().Subscribe([&](const PromoConfig& c) { started.push_back(c.PromoID); });

    manager->CheckPromoPlacement(PLACE::Shop);
    EXPECT_EQ(started, (std::vector<std::string>{"top"}));
    popups.CloseAll();
    popups.CloseAll();
    popups.CloseAll();  // the limit of three was reached: "low" is dropped
    // Equal priorities come out in reverse listing order: tieB is listed after tieA and shown
    // first. The third CloseAll adds nothing, as the priorities 7, 5 and 5 have used up the three
    // places.
    EXPECT_EQ(started, (std::vector<std::string>{"top", "tieB", "tieA"}));
    EXPECT_EQ(popups.shown.size(), 3u);
    EXPECT_TRUE(logs.Has(LogType::Log, "PromoManager ShowPromo: tieB place:Shop"));

    // A placement name of no member stands for `Loading`.
    popups.shown.clear();
    // Without a kept save the next Start would be a first run, checking NewLoading and not
    // Loading.
    Restart();
    Start({Promo("typo", 1, {"NoSuchPlace"})});
    EXPECT_EQ(popups.shown.size(), 1u) << "shown by the start-up check at Loading";
}

// A window whose start comes after its end wraps over the new year: 20/12 to 10/01 takes in 28/12
// and 05/01 and leaves out 15/01. Install ages count in full 24-hour days, so a minimum of 2
// refuses at 47 h and passes at 48 h, while a maximum of 1 passes at 23 h and refuses at 24 h.
TEST_F(PromoManagerLocalTest, OneRuleAtATimeWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(PromoConfig&)> set;
        std::function<void()> when;  // clock and balances, after a first run on 2026-01-01 12:00
        // The name RefusalReason must give; an empty text means the promotion may be shown.
        std::string reason;
    } cases[] = {
        {"year-end window on 28/12", [](PromoConfig& c) { c.StartDate = "20/12"; c.EndDate = "10/01"; },
         [] { SetNow(2026, 12, 28); }, ""},
        {"year-end window on 05/01", [](PromoConfig& c) { c.StartDate = "20/12"; c.EndDate = "10/01"; },
         [] { SetNow(2027, 1, 5); }, ""},
        {"year-end window on 15/01", [](PromoConfig& c) { c.StartDate = "20/12"; c.EndDate = "10/01"; },
         [] { SetNow(2027, 1, 15); }, "StartDate EndDate"},
        {"window in the year, outside", [](PromoConfig& c) { c.StartDate = "01/03"; c.EndDate = "31/03"; },
         [] { SetNow(2026, 4, 1); }, "StartDate EndDate"},
        {"dates not dd/MM", [](PromoConfig& c) { c.StartDate = "1/3"; c.EndDate = "31/03"; }, [] {},
         "StartDate EndDate"},
        {"min 2 days at 47 h", [](PromoConfig& c) { c.MinDaysAfterInstall = 2; },
         [] { Engine::Clock::Advance(TimeSpan::FromHours(47)); }, "MinDaysAfterInstall"},
        {"min 2 days at 48 h", [](PromoConfig& c) { c.MinDaysAfterInstall = 2; },
         [] { Engine::Clock::Advance(TimeSpan::FromHours(48)); }, ""},
        {"max 1 day at 23 h", [](PromoConfig& c) { c.MaxDaysAfterInstall = 1; },
         [] { Engine::Clock::Advance(TimeSpan::FromHours(23)); }, ""},
        {"max 1 day at 24 h", [](PromoConfig& c) { c.MaxDaysAfterInstall = 1; },
         [] { Engine::Clock::Advance(TimeSpan::FromHours(24)); }, "MaxDaysAfterInstall"},
        {"weekday in its case (Thursday)", [](PromoConfig& c) { c.Weekdays = {"Monday", "Thursday"}; }, [] {}, ""},
        {"weekday in lower case", [](PromoConfig& c) { c.Weekdays = {"thursday"}; }, [] {}, "Weekdays"},
        {"min coins 10 with 9", [](PromoConfig& c) { c.MinCurrency = {{"Coins", 10}}; }, [] {}, "MinCurrency"},
        {"max coins 10 with 9", [](PromoConfig& c) { c.MaxCurrency = {{"Coins", 10}}; }, [] {}, ""},
        {"max coins 5 with 9", [](PromoConfig& c) { c.MaxCurrency = {{"Coins", 5}}; }, [] {}, "MaxCurrency"},
        {"min of an unknown currency", [](PromoConfig& c) { c.MinCurrency = {{"Gems", 0}}; }, [] {}, "MinCurrency"},
        {"after a promo never completed", [](PromoConfig& c) { c.АfterCompletePromo = "starter"; }, [] {},
         "\xD0\x90" "fterCompletePromo"},
        {"after a promo never started", [](PromoConfig& c) { c.AfterEndedPomo = "timed"; }, [] {}, "AfterEndedPomo"},
        {"after a promo of no entry", [](PromoConfig& c) { c.AfterEndedPomo = "nobody"; }, [] {}, ""},
        {"only after another promo", [](PromoConfig& c) { c.ShowOnlyAfterThisPromo = {"timed"}; }, [] {},
         "PreviousPromo"},
        {"not after the empty last one", [](PromoConfig& c) { c.DontShowAfterPromo = {""}; }, [] {}, "PreviousPromo"},
        {"seconds after start", [](PromoConfig& c) { c.MinSecAfterStartSession = 30; }, [] {},
         "MinSecAfterStartSession"},
    };
    for (const Case& c : cases) {
        // Makes each pass a first run, so the install date is taken anew as 2026-01-01 12:00 and
        // no earlier start or completion counts.
        saves.documents.clear();
        SetNow(2026, 1, 1);  // a Thursday
        PromoConfig timed = Promo("timed", 0);
        // This one is not started, which the cases naming "timed" rely on. No entry is called
        // "starter" or "nobody": the after-complete rule still refuses for a missing entry, while
        // AfterEndedPomo lets it pass.
        timed.ActivePeriod = 60;
        PromoConfig probe = Promo("probe", 0);
        c.set(probe);
        // 9 lies below the minimum of 10, below the maximum of 10 and above the maximum of 5. Gems
        // refuses even with a minimum of 0, because the currency is unknown.
        wallet.balances[CURRENCY::Coins] = 9;
        Start({timed, probe});
        // Comes after Start(), because Start() fixes the install date from which the advance is
        // measured.
        c.when();
        EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("probe")), c.reason) << c.name;
    }
}

TEST_F(PromoManagerLocalTest, TimedPromotionRunsPausesAndStartsAgain) {
    PromoConfig sale = Promo("sale", 1);
    sale.ActivePeriod = 60;
    // The interval is in hours and runs from the end of the period: 60 + 24 * 60 = 1500 minutes
    // after the start, hence the steps at 1499 and 1501.
    sale.ShowInterval = 24;
    PromoConfig once = Promo("once", 1);
    // Has no ShowInterval, so it gets a single period and is still refused after 400 days.
    once.ActivePeriod = 60;
    Start({sale, once});
    int started = 0;
    auto sub = manager->PromoStarted().Subscribe([&](const PromoConfig& c) { started += c.PromoID == "sale"; });
    const PromoConfig& s = *manager->GetPromoConfigByID("sale");
    const PromoConfig& o = *manager->GetPromoConfigByID("once");

    EXPECT_EQ(manager->GetPromoEndDate(s), Engine::Clock::Now()) << "not started: a countdown reads zero";
    EXPECT_TRUE(manager->GetAllPromoMainBanners().empty());
    manager->ShowPromo("sale");
    manager->ShowPromo("once");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(manager->GetPromoEndDate(s), Engine::Clock::Now().AddMinutes(60));

    struct Step {
        double minutes;  // since the start
        std::string sale, once;
    } steps[] = {{59, "", ""}, {61, "ActivePeriod", "ActivePeriod"}, {1499, "ActivePeriod", "ActivePeriod"},
                 {1501, "", "ActivePeriod"}, {60 * 24 * 400, "", "ActivePeriod"}};
    const Engine::DateTime start = Engine::Clock::Now();
    for (const Step& step : steps) {
        Engine::Clock::SetFixed(start.AddMinutes(step.minutes));
        EXPECT_EQ(manager->RefusalReason(s), step.sale) << step.minutes;
        EXPECT_EQ(manager->RefusalReason(o), step.once) << step.minutes;
    }
    manager->ShowPromo(s);
    EXPECT_EQ(started, 2) << "a new period began";
    EXPECT_EQ(manager->GetPromoEndDate(s), Engine::Clock::Now().AddMinutes(60));
}

TEST_F(PromoManagerLocalTest, CompletionsCountAndResetAtALaterStart) {
    PromoConfig starter = Promo("starter", 1);
    starter.MaxCompleteCount = 2;
    // The reset happens on loading, once more than three days have passed: at 3 days the counter
    // keeps its 2, at 4 it reads 0.
    starter.CompleteCounterResetDays = 3;
    PromoConfig follow = Promo("follow", 1);
    follow.АfterCompletePromo = "starter";
    Start({starter, follow});
    std::vector<std::string> completed;
    auto sub = manager->PromoCompleted().Subscribe([&](const PromoConfig& c) { completed.push_back(c.PromoID); });
    const PromoConfig* s = manager->GetPromoConfigByID("starter");

    EXPECT_NE(manager->RefusalReason(*manager->GetPromoConfigByID("follow")), "");
    manager->CompletePromo(*s);
    // An hour between the two completions makes their dates differ, so the check of CompleteDates
    // proves that the later one is kept.
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    manager->CompletePromo(*s);
    EXPECT_EQ(manager->RefusalReason(*s), "MaxCompleteCount");
    EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("follow")), "");
    EXPECT_EQ(manager->SaveVO().CompleteCounters.at(0).Value, 2);
    EXPECT_EQ(manager->SaveVO().CompleteDates.at(0).Value, Tavrick::DateTimeFormat::ToTicksText(Engine::Clock::Now()));
    EXPECT_EQ(completed, (std::vector<std::string>{"starter", "starter"}));
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_promo_completed", "tk_promo_completed"}));
    EXPECT_EQ(analytics->contentIds.back(), "starter");
    EXPECT_EQ(saves.normalSaves, 3) << "the install date, then each completion";

    // The order matters: the second pass loads the save left by the first, so the 3-day start must
    // leave the counter at 2 for the 4-day start to have something to reset.
    for (auto [days, count] : {std::pair{3, 2}, std::pair{4, 0}}) {
        Restart();
        Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 1, 1, 13, 0, 0, 0, Engine::DateTimeKind::Utc).AddDays(days));
        Start({starter, follow});
        EXPECT_EQ(manager->SaveVO().CompleteCounters.at(0).Value, count) << days << " days later";
    }
}

TEST_F(PromoManagerLocalTest, CustomConditionsJudgeAndHoldTheStartUpPlacement) {
    RegisterCondition("Promo/Condition");
    // Two frames of loading leave the condition unfinished when Start() returns, which the checks
    // below need.
    Engine::Addressables::SetCompletionFrames(2);
    PromoConfig rate = Promo("rate", 3, {"NewLoading"});
    rate.CustomPromoBehavior = "Promo/Condition";
    PromoConfig plain = Promo("plain", 1, {"NewLoading"});
    PromoConfig broken = Promo("broken", 2, {"Shop"});
    broken.CustomPromoBehavior = "Promo/Missing";
    ScriptedCondition::answer = true;
    Start({rate, plain, broken});

    EXPECT_FALSE(manager->StartupChecked());
    EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("rate")), "CUSTOM") << "still loading refuses";
    EXPECT_TRUE(popups.shown.empty());
    StepUntil([&] { return manager->StartupChecked(); }, 10);
    Engine::Addressables::SetCompletionFrames(1);
    EXPECT_EQ(manager->StartupPlacement(), PLACE::NewLoading);
    // Both rate and plain are eligible, but one popup is open, so plain waits for it to close.
    EXPECT_EQ(manager->StartupShown(), (std::vector<std::string>{"rate"}));
    EXPECT_EQ(manager->StartupEligible(), 2);
    EXPECT_EQ(ScriptedCondition::initialised, "rate");
    EXPECT_TRUE(logs.Has(LogType::Error, "PromoManager can't load customBehavior Promo/Missing for promo:broken"));
    EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("broken")), "") << "judged without it";

    // The condition is asked at the time of judging; its answer is not remembered from loading.
    ScriptedCondition::answer = false;
    EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("rate")), "CUSTOM");
    popups.CloseAll();
    EXPECT_EQ(manager->StartupShown(), (std::vector<std::string>{"rate", "plain"}));
}

TEST_F(PromoManagerLocalTest, ACompletionCounterAtTheTopStaysThere) {
    Start({Promo("sale", 1)});
    // The first Start gives a valid save document to edit; the second loads the edited text.
    saves.Write();
    auto doc = Engine::Json::Value::parse(saves.documents["promo"]);
    doc["CompleteCounters"] = {{{"Key", "sale"}, {"Value", INT_MAX}}};
    saves.documents["promo"] = doc.dump();
    Start({Promo("sale", 1)});
    // One more than INT_MAX would overflow a signed int, so the count has to stop there.
    manager->CompletePromo(*manager->GetPromoConfigByID("sale"));
    EXPECT_EQ(manager->SaveVO().CompleteCounters.at(0).Value, INT_MAX);
}

// A 24-hour sale, and the clock put back 30 days: it runs 24 hours from the change, whether the
// game ran on or started again.
TEST_F(PromoManagerLocalTest, AClockPutBackRunsATimedSaleAtMostItsLength) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "while running");
        SetNow(2026, 3, 10);
        // The second pass must not inherit the sale started by the first.
        saves.documents.clear();
        PromoConfig sale = Promo("sale", 1);
        sale.ActivePeriod = 24 * 60;
        Start({sale});
        manager->ShowPromo("sale");
        ASSERT_EQ(manager->SaveVO().StartDates.size(), 1u);
        // The noted start of 10 March now lies 30 days ahead. Taken literally, the sale would end
        // on 11 March, 31 days away, and not after its 24 hours.
        SetNow(2026, 2, 8);
        if (restart) {
            Restart();
            Start({sale});
            // Loading pulls a start that lies in the future back to the present and keeps the new
            // value.
            EXPECT_EQ(manager->SaveVO().StartDates.at(0).Value, Tavrick::DateTimeFormat::ToTicksText(Engine::Clock::Now()));
        }
        const PromoConfig& config = *manager->GetPromoConfigByID("sale");
        EXPECT_EQ(manager->RefusalReason(config), "");
        EXPECT_EQ(manager->GetPromoEndDate(config), Engine::Clock::Now().AddMinutes(24 * 60));
        Engine::Clock::Advance(TimeSpan::FromMinutes(24 * 60 + 1));
        EXPECT_EQ(manager->RefusalReason(config), "ActivePeriod");
    }
}

TEST_F(PromoManagerLocalTest, StartUpPlacementAndDatesAcrossRuns) {
    // No save exists yet, so this is a first run and NewLoading is checked: "again", which lists
    // Loading, stays out.
    Start({Promo("first", 1, {"NewLoading"}), Promo("again", 1, {"Loading"})});
    EXPECT_EQ(manager->StartupShown(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(saves.normalSaves, 1) << "the first run's install date is saved at once";
    const std::string install = manager->SaveVO().InstallDate;
    EXPECT_EQ(install, Tavrick::DateTimeFormat::ToTicksText(Engine::Clock::Now()));

    // An older save: culture texts (one with day and month the other way round) and one unreadable.
    saves.Write();
    auto doc = Engine::Json::Value::parse(saves.documents["promo"]);
    // The first two texts mean 24 December 2025, 10:00. No month has the number 24, so each has
    // one possible reading and both must become the same ticks.
    doc["StartDates"] = {{{"Key", "first"}, {"Value", "12/24/2025 10:00:00 AM"}},
                         {{"Key", "again"}, {"Value", "24/12/2025 10:00:00"}},
                         {{"Key", "lost"}, {"Value", "not a date"}}};
    saves.documents["promo"] = doc.dump();
    // Moves the clock so that an install date written anew would differ from the first one.
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    Start({Promo("first", 1, {"NewLoading"}), Promo("again", 1, {"Loading"})});
    EXPECT_EQ(manager->StartupPlacement(), PLACE::Loading);
    EXPECT_EQ(manager->StartupShown(), (std::vector<std::string>{"again"}));
    EXPECT_EQ(manager->SaveVO().InstallDate, install);
    const auto ticks = Tavrick::DateTimeFormat::ToTicksText(Engine::DateTime::FromParts(2025, 12, 24, 10, 0, 0));
    // Three entries went in; the unreadable one is dropped and the others keep their order.
    ASSERT_EQ(manager->SaveVO().StartDates.size(), 2u);
    EXPECT_EQ(manager->SaveVO().StartDates[0].Value, ticks);
    EXPECT_EQ(manager->SaveVO().StartDates[1].Value, ticks);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "unreadable date \"not a date\" of promo lost"));
}

TEST_F(PromoManagerLocalTest, UnknownPopupAndRefusedInterstitialHandOnToTheNext) {
    ads.interstitialReady = true;
    // By priority typo is tried first, then interstitial, then plain. The first is passed over
    // with an error, so the ad opens within the same check.
    Start({Promo("plain", 1), Promo("interstitial", 5, {"Shop"}, ""), Promo("typo", 9, {"Shop"}, "NoSuchPopup")});
    ads.bannerReady = true;
    manager->CheckPromoPlacement(PLACE::Shop);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "promo typo names no popup \"NoSuchPopup\""));
    EXPECT_TRUE(popups.shown.empty()) << "never the purchase-success popup";
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(ads.banners, (std::vector<PLACE>{PLACE::Shop}));
    ads.CloseAd();
    EXPECT_TRUE(logs.Has(LogType::Log, "PromoManager.ShowPromo AdsService.ShowInterstitial onClosed PLACE : Shop PromoId: interstitial"));
    EXPECT_EQ(popups.shown, (std::vector<POPUP>{POPUP::SalePopup}));

    // Queued while ready, gone by show time: the queue goes on at once.
    popups.shown.clear();
    manager->CheckPromoPlacement(PLACE::Shop);
    ads.CloseAd();
    popups.shown.clear();
    ads.interstitialReady = true;
    manager->CheckPromoPlacement(PLACE::Promo);  // nothing listed
    ads.interstitialReady = false;
    Start({Promo("plain", 1), Promo("interstitial", 5, {"Shop"}, "")});
    ads.interstitialReady = true;
    manager->CheckPromoPlacement(PLACE::Shop);
    // One from the first Shop check, one from the second and one from the last; the check at Promo
    // adds none.
    EXPECT_EQ(ads.interstitials, 3);
}

TEST_F(PromoManagerLocalTest, FollowerShowsAfterItsLeaderAndItsPopupAgrees) {
    PromoConfig follow = Promo("follow", 1);
    follow.ShowOnlyAfterThisPromo = {"", "lead"};  // first of a check, or right after lead
    // Also listed at Shop, so it is next in line once follow closes, and the limit of three still
    // has room for it: its own rule is what stops it.
    PromoConfig never = Promo("never", 0);
    never.DontShowAfterPromo = {"follow"};
    Start({Promo("lead", 5), follow, never});
    manager->CheckPromoPlacement(PLACE::Shop);
    EXPECT_EQ(popups.shown.size(), 1u) << "lead";
    popups.CloseAll();
    EXPECT_EQ(popups.shown.size(), 2u) << "follow, right after lead";
    // The follower's popup asks again once it is the last one shown.
    EXPECT_EQ(manager->RefusalReason(*manager->GetPromoConfigByID("follow")), "");
    popups.CloseAll();
    EXPECT_EQ(popups.shown.size(), 2u) << "never comes right after follow";
}

TEST_F(PromoManagerLocalTest, ConfigurationKeepsTheCyrillicKey) {
    // The literal is split because f is a hex digit: joined, the compiler would read it as part of
    // the escape before it.
    const std::string key = "\xD0\x90" "fterCompletePromo";
    PromoManagerLocalConfig config;
    ASSERT_TRUE(config.FromJsonOverwrite(R"({"PromoConfigs":[{"PromoID":"b",")" + key + R"(":"a"}]})"));
    EXPECT_EQ(config.PromoConfigs.at(0).АfterCompletePromo, "a");
    const std::string written = config.ToJsonValue().dump();
    EXPECT_NE(written.find("\"" + key + "\":\"a\""), std::string::npos) << written;
    EXPECT_EQ(written.find("\"AfterCompletePromo\""), std::string::npos) << "never the Latin spelling";
}

TEST_F(PromoManagerLocalTest, PromotionPopupsAreInitialisedAndReported) {
    // The higher priority puts plain first, with an ordinary popup; sale follows after CloseAll
    // with a PromoPopup.
    Start({Promo("sale", 1), Promo("plain", 2, {"Shop"}, "Message")});
    Tavrick::Promo::PromoPopup* promoPopup = nullptr;
    popups.make = [&]() -> Tavrick::Popup* {
        Engine::GameObject* go = Engine::GameObject::Create("Popup");
        if (popups.shown.back() == POPUP::SalePopup) return promoPopup = go->AddComponent<Tavrick::Promo::PromoPopup>();
        return go->AddComponent<Tavrick::UI::Popup>();
    };
    manager->CheckPromoPlacement(PLACE::Shop);
    EXPECT_TRUE(logs.Has(LogType::Log, "Promo plain didn't call InitPromo in Popup Message"));
    EXPECT_TRUE(analytics->events.empty()) << "no tk_promo_showed without a promotion popup";
    popups.CloseAll();
    ASSERT_NE(promoPopup, nullptr);
    EXPECT_EQ(promoPopup->promoConfig.PromoID, "sale");
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_promo_showed"}));
    EXPECT_EQ(analytics->contentIds, (std::vector<std::string>{"sale"}));
}

TEST_F(PromoManagerLocalTest, ExpandAfterALongEnoughPause) {
    Start({Promo("back", 1, {"Expand"})});
    // The clock is fixed, so the advance is the whole length of the pause: 59 s gives no popup, 61
    // s gives one. The short pause goes first, so no popup is open when the long one is judged.
    for (auto [seconds, shows] : {std::pair{59, 0}, std::pair{61, 1}}) {
        popups.shown.clear();
        Engine::SendApplicationPause(true);
        Engine::Clock::Advance(TimeSpan::FromSeconds(seconds));
        Engine::SendApplicationPause(false);
        EXPECT_EQ(static_cast<int>(popups.shown.size()), shows) << seconds << " s";
    }
}

TEST_F(PromoManagerLocalTest, BannerListsAndLookups) {
    PromoConfig a = Promo("a", 1);
    a.MainPromoBanner = "Banners/A";
    PromoConfig b = Promo("b", 3);
    b.MainPromoBanner = "Banners/B";
    b.ShopPromoBanner = "Banners/BShop";
    PromoConfig c = Promo("c", 3);
    c.MainPromoBanner = "Banners/C";
    c.ActivePeriod = 60;  // timed: listed only once started
    PromoConfig a2 = a;
    a2.Priority = 0;
    a2.MainPromoBanner.clear();
    Start({a, b, c, a2});
    EXPECT_EQ(Ids(manager->GetAllPromoMainBanners()), (std::vector<std::string>{"b", "a"}));
    manager->ShowPromo(*manager->GetPromoConfigByID("c"));
    // Equal priorities keep their listing order here, b before c, whereas the popup queue turns
    // them round.
    EXPECT_EQ(Ids(manager->GetAllPromoMainBanners()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(Ids(manager->GetAllPromoShopBanners()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(manager->GetPromoConfigByID("a")->Priority, 0) << "the last entry with the id";
    EXPECT_EQ(manager->GetPromoConfigByID("none"), nullptr);
    popups.shown.clear();
    manager->ShowPromo("a");
    // Both entries open without a closing in between, so showing by id does not wait its turn as
    // the queue of a placement check does.
    EXPECT_EQ(popups.shown.size(), 2u) << "every entry with the id";
}

}  // namespace
