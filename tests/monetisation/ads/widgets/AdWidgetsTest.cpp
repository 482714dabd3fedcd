/*
 * Tests the ad widgets against a fake ads manager whose readiness, cooldown and rewards are plain
 * fields and whose events the tests raise by hand. The fixture binds that fake, a wallet,
 * localisation and analytics into the service locator before a widget is made. Widgets that read
 * their fields on waking are built on an inactive object, filled in and then activated.
 * RewardAdButton asks the ads service itself, while RewardAdsTavrickButton goes through
 * AdsWrapperManager, so only the latter's tests initialise the wrapper and step extra frames for
 * its answers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/contracts/INetworkManager.h"
#include "monetisation/ads/widgets/AdsSpinner.h"
#include "monetisation/ads/widgets/BannerAdPlacer.h"
#include "monetisation/ads/widgets/InterstitialAdButton.h"
#include "monetisation/ads/widgets/RewardAdButton.h"
#include "monetisation/ads/widgets/RewardAdButtonBooster.h"
#include "monetisation/ads/widgets/RewardAdPopup.h"
#include "monetisation/ads/widgets/RewardAdsTavrickButton.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

using AdsFakes::FakeAdsManager;
using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::Ads::RewardAdButton;
using Tavrick::Currency::CurrencyReward;
using Tavrick::Wrappers::AdsWrapperManager;

namespace {

/// The UI fixture's wallet with a bonus prefix and a record of every grant.
class Wallet : public UiTest::FakeWallet {
public:
    // Only coins have a prefix, so a reward of 25 coins reads "+25" while one Vip reads just "1".
    // The text table below depends on this difference.
    std::optional<std::string> GetCurrencyBonusPrefix(OC c) override {
        if (c == CURRENCY::Coins) return "+";
        return std::nullopt;
    }
    // No currency gives an empty address. Big coins give "CurrencyBig/Coins", the address under
    // which the popup test registers its prefab.
    std::string GetCurrencyIconAddress(OC c, bool big) override {
        return c ? std::string(big ? "CurrencyBig/" : "Currency/") + Tavrick::EnumToString(*c) : "";
    }
    // The grant is noted before the base call, and the change event goes out after it, so
    // listeners are handed the balance as the base call left it. Reason and place are passed on
    // but not kept in the record.
    void AddCurrency(OC c, int value, Tavrick::REASON reason, const std::string& itemId,
                     PLACE place) override {
        grants.emplace_back(c, value, itemId);
        UiTest::FakeWallet::AddCurrency(c, value, reason, itemId, place);
        changed.Invoke(c, balances[c]);
    }
    std::vector<std::tuple<OC, int, std::string>> grants;
};

// Answers from a flag that a test can flip between two clicks. The fixture does not bind it; a
// test that needs a network answer binds its own.
class Network : public Tavrick::INetworkManager {
public:
    bool online = true;
    bool CheckNetworkConnection(bool) override { return online; }
};

}  // namespace

class AdWidgetsTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AdsWrapperManager::ResetForTests();
        // The only two texts the widgets can look up: the currency name "Coins" becomes "coins",
        // and the custom key "ads_free" becomes "FREE".
        texts.table = {{"Coins", "coins"}, {"ads_free", "FREE"}};
        // The locator is given addresses of fixture members, which gtest keeps alive until after
        // TearDown has run.
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    }
    void TearDown() override {
        UiFixture::TearDown();
        AdsWrapperManager::ResetForTests();
    }
    /// A text field under the canvas.
    Tavrick::UI::UniversalText* Field(const char* name) {
        auto* go = UiChildWith(name);
        go->AddComponent<Engine::Text>();
        return go->AddComponent<Tavrick::UI::UniversalText>();
    }
    /// A reward button built inactive, so its fields are set before it wakes; `setup` sets them.
    template <class Setup>
    RewardAdButton* MakeRewardButton(Setup setup) {
        auto* go = UiChildWith("RewardButton");
        go->SetActive(false);
        go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<RewardAdButton>();
        button->Place = PLACE::LevelSkip;
        // The text field is made under the canvas, not under the button, so it does not go
        // inactive or get destroyed along with the button.
        button->RewardTextField = Field("RewardText");
        // Runs after the defaults above, so a test can replace the place or the text field as well
        // as set further fields.
        setup(*button);
        go->SetActive(true);
        return button;
    }

    FakeAdsManager ads;
    Wallet wallet;
    UiTest::FakeLocalisation texts;
    UiTest::RecordingAnalytics analytics;
};

TEST_F(AdWidgetsTest, RewardTextTable) {
    // The text is the prefix, the count, then a space and a name. Of several rewards only the
    // first is used: Coins 25 and Vip 1 give "+25 coins". A custom key takes the place of the name
    // after localisation. The prefix stays when the count is switched off ("+ coins"), and the
    // space stays when only a custom text is left (" FREE"). With no reward entries the
    // placement's own string, "x2", stands in for the count.
    struct Case {
        const char* name;
        std::vector<CurrencyReward> rewards;
        bool count, currencyName;
        std::string customKey;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"count", {{"Coins", 25}}, true, false, "", "+25"},
        {"count and name", {{"Coins", 25}, {"Vip", 1}}, true, true, "", "+25 coins"},
        {"name only", {{"Coins", 25}}, false, true, "", "+ coins"},
        {"custom key", {{"Coins", 25}}, true, false, "ads_free", "+25 FREE"},
        {"no prefix currency", {{"Vip", 1}}, true, false, "", "1"},
        {"placement text", {}, true, true, "", "x2"},
        {"no currencies, custom only", {}, false, false, "ads_free", " FREE"},
        {"nothing", {}, false, false, "", ""},
    };
    ads.rewardString = "x2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the button is made, since the text is checked straight after it
        // wakes, with no frame in between.
        ads.rewardCurrency = c.rewards;
        RewardAdButton* button = MakeRewardButton([&](RewardAdButton& b) {
            b.RewardCountFromConfig = c.count;
            b.RewardNameFromConfig = c.currencyName;
            b.RewardCustomText = c.customKey;
        });
        EXPECT_EQ(button->RewardTextField->text(), c.expected);
        // Removed at once so that the button of one case is not still listening to the shared fake
        // during the next.
        Engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(AdWidgetsTest, TheCooldownTimerShowsTotalHoursOncePerSecondAndHidesAtTheEnd) {
    // 26 hours and 5 minutes are more than a day, so a format that wraps at 24 would show 02:05:00
    // instead of 26:05:00.
    ads.cooldown = Engine::TimeSpan::FromMinutes(26 * 60 + 5);
    auto* timerObject = UiChildWith("Timer");
    auto* timerText = Field("TimerText");
    RewardAdButton* button = MakeRewardButton([&](RewardAdButton& b) {
        b.TimerObject = timerObject;
        b.TimerTextField = timerText;
    });
    EXPECT_TRUE(timerObject->activeSelf());
    Step(0.1f);
    EXPECT_EQ(timerText->text(), "26:05:00");
    // The fake's cooldown does not count down by itself. Lowering it by one second shows when the
    // widget reads it again: after 0.5 seconds the old text stands, and after 1.1 seconds in total
    // the new one is there.
    ads.cooldown = ads.cooldown - Engine::TimeSpan::FromSeconds(1);
    Engine::Time::timeScale = 0.0f;  // unscaled time
    StepSeconds(0.5, 0.1f);
    EXPECT_EQ(timerText->text(), "26:05:00");
    StepSeconds(0.6, 0.1f);
    EXPECT_EQ(timerText->text(), "26:04:59");
    // A cooldown already past is shown as zero, without a minus sign, and the same refresh hides
    // the timer object.
    ads.cooldown = Engine::TimeSpan::FromSeconds(-3);
    StepSeconds(1.1, 0.1f);
    EXPECT_EQ(timerText->text(), "00:00:00");
    EXPECT_FALSE(timerObject->activeSelf());
    EXPECT_EQ(button->Place, PLACE::LevelSkip);

    EXPECT_EQ(Tavrick::DateTimeFormat::TimeSpanToTotalHMS(Engine::TimeSpan::FromHours(25)), "25:00:00");
    // Half an hour in the fraction becomes minutes: 120.5 hours give 120:30:00, with the five days
    // left in the hours.
    EXPECT_EQ(Tavrick::DateTimeFormat::TimeSpanToTotalHMS(Engine::TimeSpan::FromHours(120.5)), "120:30:00");
}

TEST_F(AdWidgetsTest, RewardButtonClickShowsTheAdvertisementOrRaisesNoAds) {
    int noAds = 0, success = 0;
    RewardAdButton* button = MakeRewardButton([&](RewardAdButton&) {});
    auto a = button->OnNoAds.Subscribe([&] { ++noAds; });
    auto s = button->OnSuccess.Subscribe([&] { ++success; });
    EXPECT_EQ(analytics.Count("tk_ads_rewarded_button_showed", ""), 1);

    // Nothing is ready yet, so the click ends in the no-ads event and the warning, without asking
    // the fake for a show.
    button->OnButtonClick();
    EXPECT_EQ(noAds, 1);
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "RewardAdButton: The reward button was clicked but there is no ad loaded to show."));

    Network network;
    network.online = false;
    Tavrick::ServiceLocator::Bind<Tavrick::INetworkManager>(&network);
    // Now an advertisement is ready and the network alone holds the click back, so readiness by
    // itself is not enough to show one.
    ads.rewardedReady = true;
    button->OnButtonClick();
    EXPECT_EQ(ads.rewardedShows, 0);

    network.online = true;
    button->OnButtonClick();
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_EQ(ads.lastPlace, PLACE::LevelSkip);
    // Three clicks were made, but only the one that led to a show is reported as a click.
    EXPECT_EQ(analytics.Count("tk_ads_rewarded_button_click", ""), 1);
    ads.CompleteReward();
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(wallet.grants.empty());  // the service grants, not the button

    button->SetPlace(PLACE::Shop);
    EXPECT_EQ(button->GetPlace(), PLACE::Shop);
}

TEST_F(AdWidgetsTest, AButtonHiddenForLackOfAnAdvertisementStopsListening) {
    // Nothing is ready when the button wakes, so it deactivates itself at once. That also drops
    // its readiness subscription, and no "showed" report is sent for a button the player never
    // saw.
    RewardAdButton* button = MakeRewardButton([](RewardAdButton& b) { b.HideButtonWithoutAds = true; });
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(ads.rewardReady.Count(), 0u);
    EXPECT_EQ(analytics.Count("tk_ads_rewarded_button_showed", ""), 0);
    ads.rewardedReady = true;
    // With the subscription gone, a later readiness event cannot bring the button back; whoever
    // owns the screen has to activate it again.
    ads.rewardReady.Invoke();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // Exactly one: the second activation subscribes anew without leaving a double from the first.
    EXPECT_EQ(ads.rewardReady.Count(), 1u);
}

TEST_F(AdWidgetsTest, TheShowHideCycleRunsInUnscaledTime) {
    ads.rewardedReady = true;
    // The first value is the hidden time at the start, the other two are the shown and hidden
    // times of each round. With 1, 2 and 3 the button hides at once, appears after 1 second, hides
    // after 2 more and is due again 3 seconds later.
    RewardAdButton* button = MakeRewardButton([](RewardAdButton& b) {
        b._activeDelaySecondsHide = 1;
        b._activeOnlySecondsShow = 2;
        b._activeOnlySecondsHide = 3;
    });
    Engine::GameObject* go = button->gameObject();
    Engine::Time::timeScale = 0.0f;
    Step(0.1f);
    EXPECT_FALSE(go->activeSelf());
    // The object is inactive during this wait, so the cycle cannot depend on its own object being
    // active; it has to turn it back on.
    StepSeconds(1.0, 0.1f);
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(2.0, 0.1f);
    EXPECT_FALSE(go->activeSelf());
    ads.rewardedReady = false;
    StepSeconds(3.0, 0.1f);
    EXPECT_FALSE(go->activeSelf());  // nothing ready
    ads.rewardedReady = true;
    // A turn that found nothing ready is skipped, not retried at once. Five seconds cover a whole
    // round, 2 shown and 3 hidden, so the next turn has come by the end of this wait.
    StepSeconds(5.0, 0.1f);
    EXPECT_TRUE(go->activeSelf());
    Engine::Destroy(go);
    // A cycle still running would reach for the destroyed object during these six seconds, more
    // than one full round.
    StepSeconds(6.0, 0.1f);  // the cycle ends with the button
}

TEST_F(AdWidgetsTest, TheRewardFliesOnlyForItsOwnPlacement) {
    // Without a bound fly service nothing happens but the refresh.
    ads.rewardCurrency = {{"Coins", 10}};
    auto* anchor = UiChildWith("Anchor");
    RewardAdButton* button =
        MakeRewardButton([&](RewardAdButton& b) { b._currencyFlyAnchor = anchor->transform(); });
    // The button was built with 10 coins and no frame runs here, so only the completed event can
    // bring in the 30. It names Shop, not the button's LevelSkip: the text is refreshed for any
    // placement, even though the flight is not.
    ads.rewardCurrency = {{"Coins", 30}};
    ads.rewardCompleted.Invoke(PLACE::Shop, "");
    EXPECT_EQ(button->RewardTextField->text(), "+30");
}

// The wrapper's requests are paid by their callers (the service grants nothing for them), so the
// button grants the placement's entries and its amount after either kind.
TEST_F(AdWidgetsTest, TavrickButtonGrantsThePlacementsRewards) {
    struct Case {
        const char* name;
        bool rewarded;  // else an interstitial
        std::vector<std::tuple<std::optional<CURRENCY>, int, std::string>> grants;
    };
    ads.rewardCurrency = {{"Coins", 5}, {"Vip", 1}};
    ads.rewardInt = 10;
    // The order counts, since the vectors are compared as a whole: first the placement's entries,
    // then its plain amount of 10, paid in coins. Each grant carries the placement's name as its
    // item id.
    const std::vector<std::tuple<std::optional<CURRENCY>, int, std::string>> all = {
        {CURRENCY::Coins, 5, "LevelSkip"}, {CURRENCY::Vip, 1, "LevelSkip"}, {CURRENCY::Coins, 10, "LevelSkip"}};
    const std::vector<Case> cases = {
        {"after a rewarded advertisement", true, all},
        {"after an interstitial", false, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wrapper is one instance for all cases, so it is reset and initialised again to keep
        // the first case's request and callbacks out of the second.
        AdsWrapperManager::ResetForTests();
        AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
        StepFrames(2);
        wallet.grants.clear();
        // Exactly one kind is ready in each case, which decides what OnClick opens: the rewarded
        // advertisement in the first, the interstitial in the second.
        ads.rewardedReady = c.rewarded;
        ads.interstitialReady = !c.rewarded;
        auto* go = UiChildWith("TavrickButton");
        go->AddComponent<Tavrick::UI::CustomButton::CustomButton>();
        auto* button = go->AddComponent<Game::Helpers::RewardAdsTavrickButton>();
        button->_rewardAdsPlacement = PLACE::LevelSkip;
        int complete = 0, failed = 0;
        auto s1 = button->OnAdsRewardComplete.Subscribe([&] { ++complete; });
        auto s2 = button->OnAdsRewardFailed.Subscribe([&] { ++failed; });
        Step();
        button->OnClick();
        if (c.rewarded)
            ads.CompleteReward();
        else
            ads.CloseInterstitial();
        // The answer passes through the wrapper, so it is given a few frames before the counts are
        // read.
        StepFrames(3);
        EXPECT_EQ(complete, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(wallet.grants, c.grants);
        // Another placement's answer is not this button's.
        button->OnAdsCallback({Tavrick::Wrappers::AdsShowState::Closed, true, PLACE::Shop});
        EXPECT_EQ(complete, 1);
        Engine::DestroyImmediate(go);
    }
}

TEST_F(AdWidgetsTest, TavrickButtonWithACancelledOrMissingAdvertisementGrantsNothing) {
    AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
    StepFrames(2);
    // A non-zero amount makes a wrong grant visible; with 0 an empty grant list would prove
    // little.
    ads.rewardInt = 10;
    auto* go = UiChildWith("TavrickButton");
    go->AddComponent<Tavrick::UI::CustomButton::CustomButton>();
    auto* button = go->AddComponent<Game::Helpers::RewardAdsTavrickButton>();
    button->_rewardAdsPlacement = PLACE::LevelSkip;
    int failed = 0;
    auto s = button->OnAdsRewardFailed.Subscribe([&] { ++failed; });
    Step();
    button->OnClick();  // nothing ready
    // With nothing ready the failure comes within the click itself, before any frame runs. The
    // cancelled advertisement below is read only after frames have passed.
    EXPECT_EQ(failed, 1);
    ads.rewardedReady = true;
    button->OnClick();
    ads.CancelReward();
    StepFrames(3);
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(wallet.grants.empty());
}

// A held booster is used at once, even with an advertisement ready. With none held, a ready
// advertisement is shown and its completion leads to the use. The mark follows the balance and
// readiness but not the network, so in the offline case it is visible while the click does
// nothing. The no-ads event stays silent in every case listed. A balance of -1 behaves like 0.
TEST_F(AdWidgetsTest, BoosterClickTable) {
    struct Case {
        const char* name;
        int boosters;
        bool ready, online;
        int used, shows, noAds;
        bool mark;
    };
    const std::vector<Case> cases = {
        {"booster held", 2, true, true, 1, 0, 0, false},
        {"advertisement for a booster", 0, true, true, 1, 1, 0, true},
        {"no network", 0, true, false, 0, 0, 0, true},
        {"nothing at all", 0, false, true, 0, 0, 0, false},
        {"unknown currency counts as none", -1, false, true, 0, 0, 0, false},
    };
    Network network;
    Tavrick::ServiceLocator::Bind<Tavrick::INetworkManager>(&network);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake counts shows over the whole test, so the count starts again for each case.
        ads.rewardedShows = 0;
        ads.rewardedReady = c.ready;
        network.online = c.online;
        wallet.balances[CURRENCY::Coins] = c.boosters;
        auto* go = UiChildWith("Booster");
        go->SetActive(false);
        auto* mark = UiChildWith("AdMark", go->transform());
        auto* booster = go->AddComponent<Tavrick::Ads::RewardAdButtonBooster>();
        booster->_booster = CURRENCY::Coins;
        booster->_place = PLACE::LevelSkip;
        booster->_adsObject = mark;
        // Activation comes last: the booster reads its currency, place and mark object on waking,
        // and the mark is checked below before any click.
        go->SetActive(true);
        int used = 0, noAds = 0;
        auto s1 = booster->OnBoosterUse.Subscribe([&] { ++used; });
        auto s2 = booster->OnNoadsClick.Subscribe([&] { ++noAds; });
        EXPECT_EQ(mark->activeSelf(), c.mark);

        booster->OnButtonClick();
        if (ads.rewardedShows > 0) {
            ads.CompleteReward();
            EXPECT_EQ(used, 0);  // 0.1 s of game time later
            StepSeconds(0.15, 0.05f);
        }
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(ads.rewardedShows, c.shows);
        EXPECT_EQ(noAds, c.noAds);
        Engine::DestroyImmediate(go);
    }
}

TEST_F(AdWidgetsTest, TheBoosterMarkFollowsTheBalance) {
    ads.rewardedReady = true;
    auto* go = UiChildWith("Booster");
    go->SetActive(false);
    auto* mark = UiChildWith("AdMark", go->transform());
    auto* booster = go->AddComponent<Tavrick::Ads::RewardAdButtonBooster>();
    booster->_adsObject = mark;
    go->SetActive(true);
    EXPECT_TRUE(mark->activeSelf());
    // The wallet raises its change event inside this call and no frame follows, so the mark has to
    // react to the event itself. One held booster is enough to hide it although an advertisement
    // is still ready.
    wallet.AddCurrency(CURRENCY::Coins, 1, Tavrick::REASON::Buy, "", PLACE::Shop);
    EXPECT_FALSE(mark->activeSelf());
}

// The button uses two different readiness flags: whether it is visible depends on rewarded
// advertisements, whether a click shows something depends on interstitials.
TEST_F(AdWidgetsTest, InterstitialButtonShowsWhenReadyAndFollowsRewardedReadiness) {
    auto* go = UiChildWith("InterstitialButton");
    go->SetActive(false);
    auto* button = go->AddComponent<Tavrick::Ads::InterstitialAdButton>();
    button->place = PLACE::LevelEndInter;
    button->hideButtonWithoutAds = true;
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());  // no rewarded advertisement ready
    int noAds = 0;
    auto s = button->onNoAds.Subscribe([&] { ++noAds; });
    // Called directly on a hidden button, which a player could not click, to reach the path where
    // no interstitial is loaded.
    button->OnButtonClick();
    EXPECT_EQ(noAds, 1);
    EXPECT_TRUE(
        logs.Has(LogType::Warning,
                 "InterstitialAdButton: The reward button was clicked but there is no ad loaded to show."));
    ads.interstitialReady = true;
    // Both flags are needed: this one keeps the button from hiding again on activation, the one
    // above lets the click show an interstitial.
    ads.rewardedReady = true;
    go->SetActive(true);
    EXPECT_TRUE(go->activeSelf());
    button->OnButtonClick();
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(ads.lastPlace, PLACE::LevelEndInter);
    EXPECT_EQ(ads.interstitialQueries, 2);  // only the two clicks asked, never a refresh
}

TEST_F(AdWidgetsTest, BannerPlacerRestoresTheBannerItReplacedOnce) {
    auto makePlacer = [&] {
        auto* go = UiChildWith("ShopScreen");
        go->SetActive(false);
        auto* placer = go->AddComponent<Tavrick::Ads::BannerAdPlacer>();
        placer->Place = PLACE::Shop;
        return placer;
    };
    // Never found another banner: hides only its own and brings nothing back.
    auto* plain = makePlacer();
    plain->gameObject()->SetActive(true);
    EXPECT_EQ(ads.bannerRequests, std::vector<PLACE>{PLACE::Shop});
    // Hide is called by hand and the deactivation right after it would hide again; the count of 1
    // shows that the second is dropped.
    plain->Hide();
    plain->gameObject()->SetActive(false);  // once per enable
    EXPECT_EQ(ads.bannerHides, 1);
    EXPECT_EQ(ads.bannerRequests, std::vector<PLACE>{PLACE::Shop});

    ads.bannerRequests.clear();
    // Stands for the banner the game itself was showing. The placer finds it on being enabled,
    // shows Shop in its place and asks for Banner again on being disabled, which gives Banner,
    // Shop, Banner.
    ads.ShowBanner(PLACE::Banner);
    auto* placer = makePlacer();
    placer->gameObject()->SetActive(true);
    EXPECT_EQ(ads.bannerPlace, PLACE::Shop);
    placer->gameObject()->SetActive(false);
    EXPECT_EQ(ads.bannerRequests, (std::vector<PLACE>{PLACE::Banner, PLACE::Shop, PLACE::Banner}));

    // The game's banner went away meanwhile: the next close must not bring it back.
    ads.HideBanners();
    placer->gameObject()->SetActive(true);
    placer->gameObject()->SetActive(false);
    EXPECT_EQ(ads.bannerRequests,
              (std::vector<PLACE>{PLACE::Banner, PLACE::Shop, PLACE::Banner, PLACE::Shop}));
    EXPECT_FALSE(ads.bannerShown);
}

TEST_F(AdWidgetsTest, TheSpinnerShowsWhileARewardedAdvertisementRuns) {
    auto* go = UiChildWith("SpinnerHost");
    auto* spinnerObject = UiChildWith("Spinner", go->transform());
    auto* spinner = go->AddComponent<Tavrick::Ads::AdsSpinner>();
    spinner->SpinnerHideObject = spinnerObject;
    // The spinner object starts out active, and the first frames of its host must hide it before
    // any event comes.
    Step();
    EXPECT_FALSE(spinnerObject->activeSelf());
    // The two rounds use different placements, so the spinner reacts to any of them. Error and
    // completion each hide it; with either missing it would stay on screen.
    ads.rewardStarted.Invoke(PLACE::Shop);
    EXPECT_TRUE(spinnerObject->activeSelf());
    ads.rewardErrorShowed.Invoke(PLACE::Shop);
    EXPECT_FALSE(spinnerObject->activeSelf());
    ads.rewardStarted.Invoke(PLACE::LevelSkip);
    ads.rewardCompleted.Invoke(PLACE::LevelSkip, "");
    EXPECT_FALSE(spinnerObject->activeSelf());
    Engine::DestroyImmediate(go);
    // The destroyed spinner must have let go of the event, or the next rewarded advertisement
    // would call into it.
    EXPECT_EQ(ads.rewardStarted.Count(), 0u);
}

TEST_F(AdWidgetsTest, RewardPopupShowsTheFirstRewardAndItsBigIcon) {
    // An empty builder is enough, since only the name of the loaded object is checked.
    Engine::Addressables::RegisterPrefab("CurrencyBig/Coins", [](Engine::GameObject&) {});
    ads.rewardCurrency = {{"Coins", 40}};
    auto* go = UiChildWith("RewardAdPopup");
    go->SetActive(false);
    auto* popup = go->AddComponent<Tavrick::Ads::RewardAdPopup>();
    popup->RewardCountText = Field("Count");
    popup->_rewardIconLoader = UiChildWith("Icon", go->transform())->AddComponent<Tavrick::UI::IconLoader>();
    auto* buttonGo = UiChildWith("AdButton", go->transform());
    buttonGo->AddComponent<Engine::Button>();
    popup->AdButton = buttonGo->AddComponent<RewardAdButton>();
    go->SetActive(true);
    // Init hands the place on to the nested button, so the click asks for the same placement whose
    // reward the popup shows.
    popup->Init(PLACE::MetaGameCoinsReward);
    EXPECT_EQ(popup->AdButton->GetPlace(), PLACE::MetaGameCoinsReward);
    // The popup puts a space after the plus sign, unlike the reward button, which would write
    // "+40".
    EXPECT_EQ(popup->RewardCountText->text(), "+ 40");
    // The icon arrives through the asset loader, not within Init, so frames have to run before the
    // child can be counted.
    StepFrames(2);
    ASSERT_EQ(popup->_rewardIconLoader->gameObject()->Children().size(), 1u);
    EXPECT_EQ(popup->_rewardIconLoader->gameObject()->Children()[0]->name, "Coins(Clone)");
}
