/*
 * Drives the ads service's rewarded flow over a simulated ad network and checks the callbacks,
 * wallet grants, analytics and stored cool-down dates that come out. A test fills `config` first,
 * then calls StartAds and mostly WaitForNetwork, queues a ShowScript where the way the show ends
 * matters, and calls ShowRewarded. The outcome comes as the test steps simulated frames, so
 * results are read after StepSeconds or StepUntil. Tests that run a table call TearDown and SetUp
 * by hand or rebuild the service, so that no row works with the service of the row before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "framework/ads/AdsWrapper.h"
#include "framework/ads/AdsWrapperManager.h"
#include "monetisation/ads/AdsRewardDatePrefs.h"
#include "tests/monetisation/ads/AdsFixture.h"

using namespace AdsTest;
using Engine::LogType;

namespace {

class AdsServiceRewardTest : public AdsFixture {};

TEST_F(AdsServiceRewardTest, RewardOrderingOverTheSimulatedNetwork) {
    using End = MaxSdk::ShowScript::End;
    using V = std::vector<std::string>;
    using Addition = FakeWallet::Addition;
    // The service waits one second after the dismissal for a reward still on its way. With the
    // hidden event first, a `rewardLag` of 0.5 therefore ends in RewardCompleted and 50 coins,
    // while 1.5 comes after the wait has run out and ends in RewardCanceled with nothing granted.
    // Grants are compared whole, so amount, reason, source and placement must all match.
    struct Case {
        const char* name;
        End end;
        double rewardLag;
        bool duplicateReward;
        PLACE place;
        V order;  // events and callbacks in the order they came
        std::vector<Addition> grants;
        V keys;
    } cases[] = {
        {"reward then hidden", End::RewardThenHidden, 0.5, false, PLACE::MultiplyX2Coins,
         {"RewardStarted", "RewardCompleted", "onSuccess"},
         {{CURRENCY::Coins, 50, REASON::Ads, "rewarded", PLACE::MultiplyX2Coins}},
         {"tk_ads_rewarded_showed", "tk_ads_rewarded_complete"}},
        {"hidden then reward within 1 s", End::HiddenThenReward, 0.5, false, PLACE::MultiplyX2Coins,
         {"RewardStarted", "RewardCompleted", "onSuccess"},
         {{CURRENCY::Coins, 50, REASON::Ads, "rewarded", PLACE::MultiplyX2Coins}},
         {"tk_ads_rewarded_showed", "tk_ads_rewarded_complete"}},
        {"hidden then reward too late", End::HiddenThenReward, 1.5, false, PLACE::MultiplyX2Coins,
         {"RewardStarted", "RewardCanceled", "onFailure"}, {}, {"tk_ads_rewarded_showed", "tk_ads_rewarded_canceled"}},
        {"hidden alone", End::HiddenOnly, 0.5, false, PLACE::MultiplyX2Coins,
         {"RewardStarted", "RewardCanceled", "onFailure"}, {}, {"tk_ads_rewarded_showed", "tk_ads_rewarded_canceled"}},
        {"a duplicate reward", End::RewardThenHidden, 0.5, true, PLACE::MultiplyX2Coins,
         {"RewardStarted", "RewardCompleted", "onSuccess"},
         {{CURRENCY::Coins, 50, REASON::Ads, "rewarded", PLACE::MultiplyX2Coins}},
         {"tk_ads_rewarded_showed", "tk_ads_rewarded_complete"}},
        {"an entry without RewardCurrency", End::RewardThenHidden, 0.5, false, PLACE::LevelSkip,
         {"RewardStarted", "RewardCompleted", "onSuccess"}, {}, {"tk_ads_rewarded_showed", "tk_ads_rewarded_complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once for the whole test body, so each row has to rebuild
        // it. The last row stays set up, because the framework's own TearDown still follows.
        TearDown();
        SetUp();
        config->_adsPlacesRewarded.push_back(Rewarded("LevelSkip"));
        StartAds();
        WaitForNetwork();
        V order;
        // Declared after `order` and inside the loop, so the handlers go before the vector they
        // write to, and before the next row tears the service down.
        Engine::SubscriptionSet subs;
        subs += ads->RewardStarted().Subscribe([&](PLACE) { order.push_back("RewardStarted"); });
        subs += ads->RewardCompleted().Subscribe([&](PLACE, std::string) { order.push_back("RewardCompleted"); });
        subs += ads->RewardCanceled().Subscribe([&](PLACE) { order.push_back("RewardCanceled"); });
        subs += ads->RewardErrorShowed().Subscribe([&](PLACE) { order.push_back("RewardErrorShowed"); });
        MaxSdk::ShowScript script;
        script.end = c.end;
        script.rewardLag = c.rewardLag;
        MaxSdk::Simulation().showScripts.push_back(script);
        ads->ShowRewarded(c.place, "", [&] { order.push_back("onSuccess"); }, [&] { order.push_back("onFailure"); });
        StepSeconds(6, 0.05f);
        if (c.duplicateReward) {
            // The request has ended by now, so this reward meets nobody waiting for it. The
            // service logs it, and the grant list below must still hold a single entry.
            MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke("rewarded");
            StepSeconds(1, 0.05f);
            EXPECT_TRUE(logs.Has(LogType::Log, "AdsService: RewardCompleted without an open rewarded request, nothing granted"));
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(wallet.additions, c.grants);
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_FALSE(ads->IsAdsShowedNow());
        // The text after the first space must read like "MultiplyX2Coins Applovin": the placement,
        // then the platform.
        for (const std::string& line : analytics->placed)
            EXPECT_EQ(line.substr(line.find(' ') + 1), Tavrick::EnumToString(c.place) + " Applovin");
    }
}

// The meta room's "GET 100": a placement whose entry carries both `RewardCurrency` and the reward
// text its caller pays from. Whoever asks, one advertisement pays 100 coins once.
TEST_F(AdsServiceRewardTest, OneAdvertisementPaysOnceForEveryCaller) {
    using Tavrick::Wrappers::AdsCallbackResult;
    using Tavrick::Wrappers::AdsWrapper;
    using Tavrick::Wrappers::AdsWrapperManager;
    // The service pays from the entry's currency list by itself, while the two wrapper callers pay
    // from the answer they get. The entry says 100 in both places, so a double payment would show
    // as 200 coins and two additions.
    enum class Caller { Service, WrapperManager, SceneWrapper };
    const PLACE place = PLACE::MetaGameCoinsReward;
    for (Caller caller : {Caller::Service, Caller::WrapperManager, Caller::SceneWrapper}) {
        SCOPED_TRACE(static_cast<int>(caller));
        TearDown();
        SetUp();
        AdsWrapperManager::ResetForTests();
        config->_adsPlacesRewarded = {Rewarded("MetaGameCoinsReward", {{"Coins", 100}}, 0, "100")};
        StartAds();
        WaitForNetwork();
        // Stays false when a wrapper answers with a failure, as only a success sets it; the wait
        // below then fails the test.
        bool answered = false;
        // A caller of a wrapper grants from the answer, as the meta room does.
        auto pay = [&](int amount) {
            answered = true;
            wallet.AddCurrency(CURRENCY::Coins, amount, REASON::Ads, "coins", place);
        };
        switch (caller) {
            case Caller::Service: ads->ShowRewarded(place, "", [&] { answered = true; }, {}); break;
            case Caller::WrapperManager: {
                AdsWrapperManager& wrapper = AdsWrapperManager::Instance();
                wrapper.Initialize(PLACE::Banner, false);
                StepFrames(2);
                ASSERT_TRUE(wrapper.IsAnyAdsReady(place));
                wrapper.ShowAds(place, [&](AdsCallbackResult result) {
                    if (result.Place == place && result.Result) pay(AdsWrapperManager::Instance().GetAdsReward(place));
                });
                break;
            }
            case Caller::SceneWrapper: {
                auto* go = Engine::GameObject::Create("AdsWrapper");
                auto* wrapper = go->AddComponent<AdsWrapper>();
                wrapper->AddAdSetting({place, Tavrick::Wrappers::AdsType::Reward, false, 0.0f, 0.0f});
                StepFrames(1);
                // `wrapper` is captured by value because the local pointer's scope ends with this
                // case, while the answer may come during the steps after the switch. `pay` and
                // `answered` live until the loop pass ends, so references to them hold.
                wrapper->ShowAds(place, [&, wrapper](PLACE answeredPlace, bool result) {
                    if (answeredPlace == place && result) pay(wrapper->GetAdsReward(place));
                });
                break;
            }
        }
        // The answer alone is not enough: the advertisement must have left the screen too. The
        // three frames that follow give a second payment time to show up before the wallet is
        // read.
        ASSERT_TRUE(StepUntil([&] { return answered && !ads->IsAdsShowedNow(); }, 600));
        StepFrames(3);
        EXPECT_EQ(wallet.balances[CURRENCY::Coins], 100);
        EXPECT_EQ(wallet.additions.size(), 1u);
        AdsWrapperManager::ResetForTests();
    }
}

TEST_F(AdsServiceRewardTest, CoolDownAcrossARestart) {
    config->_adsPlacesRewarded = {Rewarded("MultiplyX2Coins", {}, 10)};
    StartAds();
    WaitForNetwork();
    // Exactly zero means that no cool-down is on record. One that has run out gives a negative
    // value, and the placement is ready in both cases.
    EXPECT_EQ(ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins).ticks, 0);
    const Engine::DateTime requested = Engine::Clock::Now();
    bool done = false;
    ads->ShowRewarded(PLACE::MultiplyX2Coins, "", [&] { done = true; }, [&] { done = true; });
    const std::string key = AdsRewardDatePrefs::Key(PLACE::MultiplyX2Coins);
    EXPECT_EQ(key, "ADS_REWARD_DATE_KEYMultiplyX2Coins");
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key), std::to_string(requested.ticks)) << "tick text of the start";
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins));

    // The new service must take up the same cool-down from the stored text: the time left still
    // counts from `requested`, not from the restart.
    RestartAds();
    WaitForNetwork();
    const Engine::TimeSpan left = ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins);
    EXPECT_EQ(left.ticks, (requested + Engine::TimeSpan::FromMinutes(10) - Engine::Clock::Now()).ticks);
    EXPECT_GT(left.TotalMinutes(), 9.0);
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins));
    // Between nine and ten minutes are left here, so moving the clock on by ten takes the
    // remainder just below zero and the placement opens again.
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(10));
    EXPECT_LT(ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins).ticks, 0) << "negative afterwards";
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins));
}

// The cool-down runs from the advertisement's start once it has been on screen: a display
// failure leaves the placement ready.
TEST_F(AdsServiceRewardTest, TheCoolDownStartsWithTheAdvertisementNotTheRequest) {
    using End = MaxSdk::ShowScript::End;
    // `coolDown` says whether a date must have been stored. A dismissed advertisement earns
    // nothing and still starts the ten minutes.
    struct Case {
        const char* name;
        End end;
        bool coolDown;
    } cases[] = {
        {"a display failure", End::DisplayFailed, false},
        {"rewarded", End::RewardThenHidden, true},
        {"dismissed", End::HiddenOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        config->_adsPlacesRewarded = {Rewarded("MultiplyX2Coins", {}, 10)};
        StartAds();
        WaitForNetwork();
        MaxSdk::ShowScript script;
        script.end = c.end;
        MaxSdk::Simulation().showScripts.push_back(script);
        const Engine::DateTime started = Engine::Clock::Now();
        bool done = false;
        ads->ShowRewarded(PLACE::MultiplyX2Coins, "", [&] { done = true; }, [&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(AdsRewardDatePrefs::Key(PLACE::MultiplyX2Coins)), c.coolDown);
        if (c.coolDown) {
            EXPECT_EQ(ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins).ticks,
                      (started + Engine::TimeSpan::FromMinutes(10) - Engine::Clock::Now()).ticks);
        } else {
            EXPECT_EQ(ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins).ticks, 0);
            // Readiness also needs a loaded advertisement, so the test waits for the next one
            // before it asks; a refusal would then point to the cool-down.
            ASSERT_TRUE(StepUntil([&] { return ads->Adapter()->IsRewardedReady(); }, 1200));
            EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins));
        }
    }
}

// An advertisement that opened a store page pauses the application for longer than the safety
// limit: that time does not count, and its reward is granted. A reward that comes after the
// limit did end a request is still granted, once.
TEST_F(AdsServiceRewardTest, TheSafetyLimitCountsOnlyTheTimeTheGameRan) {
    using End = MaxSdk::ShowScript::End;
    // The limit may count the 100 s before the pause and the 10 s after it, 110 in all and below
    // 120. Counting the 150 s stepped while paused, or the single 150 s frame after the resume,
    // would close the request early, and the check for an open Rewarded request would fail.
    config->_fullScreenSafetyLimitSeconds = 120;
    StartAds();
    WaitForNetwork();
    int success = 0, failure = 0;
    // With NoEnd the simulation ends the show neither way, so the test raises the reward and the
    // dismissal itself.
    MaxSdk::Simulation().showScripts.push_back({End::NoEnd});
    ads->ShowRewarded(PLACE::MultiplyX2Coins, "", [&] { ++success; }, [&] { ++failure; });
    StepSeconds(100, 0.5f);
    Engine::SendApplicationPause(true);
    StepSeconds(150, 1.0f);  // a headless host may go on stepping while paused
    Engine::SendApplicationPause(false);
    Engine::Step(150.0f);  // the first frame after the resume carries the time paused away
    StepSeconds(10, 0.5f);
    EXPECT_EQ(ads->OpenRequestKind(), AdsService::FullScreenKind::Rewarded);
    EXPECT_EQ(failure, 0);
    MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke("rewarded");
    MaxSdk::OnRewardedAdHiddenEvent().Invoke("rewarded");
    ASSERT_TRUE(StepUntil([&] { return success + failure > 0; }));
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(wallet.additions.size(), 1u);

    // Without a pause the limit ends the request; the network's late reward is granted once.
    wallet.additions.clear();
    success = failure = 0;
    ASSERT_TRUE(StepUntil([&] { return ads->Adapter()->IsRewardedReady(); }, 1200));
    MaxSdk::Simulation().showScripts.push_back({End::NoEnd});
    ads->ShowRewarded(PLACE::MultiplyX2Coins, "", [&] { ++success; }, [&] { ++failure; });
    // Without a pause 121 s exceed the limit of 120, so the caller hears one failure and the
    // request closes. The first reward after that is still granted, but the caller is not answered
    // again, and the repeated reward adds nothing.
    StepSeconds(121, 0.5f);
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(ads->OpenRequestKind(), AdsService::FullScreenKind::None);
    MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke("rewarded");
    MaxSdk::OnRewardedAdHiddenEvent().Invoke("rewarded");
    StepSeconds(2, 0.1f);
    MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke("rewarded");
    StepSeconds(2, 0.1f);
    EXPECT_EQ(success, 0) << "the caller heard its one answer";
    EXPECT_EQ(wallet.additions,
              (std::vector<FakeWallet::Addition>{{CURRENCY::Coins, 50, REASON::Ads, "rewarded", PLACE::MultiplyX2Coins}}));
}

TEST_F(AdsServiceRewardTest, StoredCoolDownTexts) {
    // 5 March 2026, 12:00: "5/3/2026" of a day-first culture reads as 3 May, after now.
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 3, 5, 12, 0, 0));
    const Engine::DateTime now = Engine::Clock::Now();
    // Each text is a stored show date under a ten-minute cool-down, so a show four minutes ago
    // leaves 6. A date that can only lie after now counts as now, leaves the full 10 and is
    // rewritten. "5/3/2026 11:58:00 AM" lies ahead as 3 May but two minutes back as 5 March; the
    // second reading is taken and leaves 8. A text that cannot be read, or twenty digits that do
    // not fit a 64-bit tick count, leaves no cool-down.
    struct Case {
        const char* name;
        std::string text;
        double minutesLeft;  // 0: no cool-down
        bool storedAsNow = false;
    } cases[] = {
        {"tick text", std::to_string((now - Engine::TimeSpan::FromMinutes(4)).ticks), 6},
        // The clock was put back after a show: the cool-down lasts its own length, no more.
        {"a year after now", std::to_string((now + Engine::TimeSpan::FromDays(365)).ticks), 10, true},
        {"a day after now", std::to_string((now + Engine::TimeSpan::FromDays(1)).ticks), 10, true},
        {"a culture text after now either way", "12/20/2026 10:00:00 AM", 10, true},
        {"an older culture text", (now - Engine::TimeSpan::FromMinutes(5)).ToString(), 5},
        {"a swapped date", "5/3/2026 11:58:00 AM", 8},
        {"an unreadable text", "not a date", 0},
        {"ticks out of range", "99999999999999999999", 0},
        {"an empty text", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::SetString(AdsRewardDatePrefs::Key(PLACE::MultiplyX2Coins), c.text);
        config = std::make_unique<AdsServiceConfig>();
        config->Stores = {{Tavrick::STORE::GooglePlay, kTemplate}};
        config->_adsPlacesRewarded = {Rewarded("MultiplyX2Coins", {}, 10)};
        // This row's text must be stored and the previous row's service destroyed before StartAds,
        // so that the time left comes from a new service that has read this text.
        if (ads) Engine::DestroyImmediate(ads->gameObject());
        StartAds();
        EXPECT_NEAR(ads->GetTimeForRewardedReady(PLACE::MultiplyX2Coins).TotalMinutes(), c.minutesLeft, 1e-6);
        if (c.storedAsNow) {
            EXPECT_EQ(Engine::PlayerPrefs::GetString(AdsRewardDatePrefs::Key(PLACE::MultiplyX2Coins)),
                      std::to_string(now.ticks))
                << "kept for the next start";
        }
    }
}

TEST_F(AdsServiceRewardTest, LookupsTakeTheirEntries) {
    // "Shop" and "shop" differ only in case and both answer for PLACE::Shop. Reward text and
    // currency come from the last matching entry but the custom data from the first, so the order
    // of the entries matters.
    config->_adsPlacesRewarded = {Rewarded("Shop", {{"Coins", 10}}, 0, "first"), Rewarded("shop", {{"Coins", 20}}, 0, " -42 "),
                                  Rewarded("LevelSkip", {}, 0, "x1")};
    config->_adsPlacesRewarded[0].CustomData = "custom-first";
    config->_adsPlacesRewarded[1].CustomData = "custom-last";
    StartAds();
    EXPECT_EQ(ads->GetAdsPlaceRewardString(PLACE::Shop), " -42 ") << "the last entry";
    // Blanks around the number and its minus sign are accepted, while a text such as "x1" gives 0.
    EXPECT_EQ(ads->GetAdsPlaceRewardInt(PLACE::Shop), -42);
    EXPECT_EQ(ads->GetAdsPlaceRewardInt(PLACE::LevelSkip), 0) << "not a number";
    EXPECT_EQ(ads->GetAdsPlaceRewardCurrency(PLACE::Shop).at(0).count, 20);
    EXPECT_TRUE(ads->GetAdsPlaceRewardCurrency(PLACE::Promo).empty());
    EXPECT_EQ(ads->GetRewardCustomData(PLACE::Shop), "custom-first") << "the first entry";
    EXPECT_EQ(ads->GetRewardCustomData(PLACE::Promo), "");
    EXPECT_EQ(ads->AdsPlatformName(), "Applovin");
}

TEST_F(AdsServiceRewardTest, WithoutAnAdapterEverythingRefuses) {
    // With no store entry the service gets no adapter. Loading still finishes, and the queries
    // answer with false, an empty value or a fixed text.
    config->Stores.clear();
    StartAds();
    EXPECT_TRUE(logs.Has(LogType::Warning, "AdsService: Can't find IAdsPlatform on object. Please attach valid Ads platform."));
    EXPECT_TRUE(ads->IsLoaded());
    EXPECT_FALSE(ads->IsAdsAvailibleOnThisStore());
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins));
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::LevelComplete));
    EXPECT_FALSE(ads->IsBannerReady(PLACE::Banner));
    EXPECT_FALSE(ads->GetBannerOffsets().has_value());
    EXPECT_EQ(ads->AdsPlatformName(), "undefined");
    EXPECT_EQ(ads->NoNetworkReason(), "no adapter for this store");
}

TEST_F(AdsServiceRewardTest, PurchasesUnderWayAreFollowed) {
    // Must be set before StartAds. The service subscribes only once the store is initialised, so
    // the first `started` is lost and is not made up for later. The second one raises the flag,
    // which stays up until `failed` clears it.
    iap.initialised = false;
    StartAds();
    StepFrames(3);
    iap.started.Invoke();
    EXPECT_FALSE(ads->IsPurchaseInProgressNow()) << "not subscribed before the store is initialised";
    iap.initialised = true;
    StepFrames(2);
    iap.started.Invoke();
    EXPECT_TRUE(ads->IsPurchaseInProgressNow());
    iap.failed.Invoke();
    EXPECT_FALSE(ads->IsPurchaseInProgressNow());
}

}  // namespace
