/*
 * Checks how full-screen requests end. A table crosses the three kinds of advertisement with eight
 * situations, from no adapter to a show that never ends, and compares callbacks, events, audio
 * state and app-open cool-down afterwards. Each row builds a new service, brings about its
 * situation, makes one request and runs long enough for the safety limit to act. Two further tests
 * cover the audio pause and a second rewarded request made during the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DeviceServices.h"
#include "tests/monetisation/ads/AdsFixture.h"

using namespace AdsTest;

namespace {

enum class Kind { Rewarded, Interstitial, AppOpen };
enum class Situation { NoAdapter, AnotherOnScreen, RulesRefused, TestLab, NothingLoaded, ShownAndClosed, DisplayFailure, NoEnd };

class AdsServiceOutcomeTest : public AdsFixture {
protected:
    // Needs a running service, so it is called after StartAds, and again for each new one. All
    // events go into one list, which therefore also shows their order.
    void Record() {
        subs += ads->RewardStarted().Subscribe([this](PLACE) { events.push_back("RewardStarted"); });
        subs += ads->RewardCompleted().Subscribe([this](PLACE, std::string) { events.push_back("RewardCompleted"); });
        subs += ads->RewardErrorShowed().Subscribe([this](PLACE) { events.push_back("RewardErrorShowed"); });
        subs += ads->RewardCanceled().Subscribe([this](PLACE) { events.push_back("RewardCanceled"); });
        subs += ads->InterstitialShowed().Subscribe([this] { events.push_back("InterstitialShowed"); });
        subs += ads->InterstitialClosed().Subscribe([this] { events.push_back("InterstitialClosed"); });
        subs += ads->AppOpenShowed().Subscribe([this] { events.push_back("AppOpenShowed"); });
        subs += ads->AppOpenClosed().Subscribe([this] { events.push_back("AppOpenClosed"); });
    }
    Engine::SubscriptionSet subs;
    std::vector<std::string> events;
};

TEST_F(AdsServiceOutcomeTest, EveryRequestEndsWithExactlyOneCallback) {
    using S = Situation;
    using V = std::vector<std::string>;
    // A rewarded request ends with exactly one of its two callbacks. For the other kinds the
    // closing callback comes every time, and the shown callback precedes it only if a show was
    // started, which includes one that then failed to display.
    struct Case {
        Kind kind;
        Situation situation;
        // the callbacks: success (rewarded) or shown (others), and failure or closed
        int first, last;
        V events;
        // With another advertisement on screen the cool-down is left out, since that advertisement
        // can start it as well. The events in those rows belong to that other advertisement.
        int coolDown;  // app-open cool-down running afterwards: 1 yes, 0 no, -1 not looked at
    } cases[] = {
        {Kind::Rewarded, S::NoAdapter, 0, 1, {}, 0},
        {Kind::Rewarded, S::AnotherOnScreen, 0, 1, {"InterstitialShowed", "InterstitialClosed"}, -1},
        {Kind::Rewarded, S::RulesRefused, 0, 1, {}, 0},
        {Kind::Rewarded, S::TestLab, 0, 1, {}, 0},
        {Kind::Rewarded, S::NothingLoaded, 0, 1, {"RewardErrorShowed"}, 0},
        {Kind::Rewarded, S::ShownAndClosed, 1, 0, {"RewardStarted", "RewardCompleted"}, 1},
        {Kind::Rewarded, S::DisplayFailure, 0, 1, {"RewardStarted", "RewardErrorShowed"}, 1},
        {Kind::Rewarded, S::NoEnd, 0, 1, {"RewardStarted", "RewardErrorShowed"}, 1},
        {Kind::Interstitial, S::NoAdapter, 0, 1, {}, 0},
        {Kind::Interstitial, S::AnotherOnScreen, 0, 1, {"RewardStarted", "RewardCompleted"}, -1},
        {Kind::Interstitial, S::RulesRefused, 0, 1, {}, 0},
        {Kind::Interstitial, S::TestLab, 0, 1, {}, 0},
        {Kind::Interstitial, S::NothingLoaded, 0, 1, {}, 0},
        {Kind::Interstitial, S::ShownAndClosed, 1, 1, {"InterstitialShowed", "InterstitialClosed"}, 1},
        {Kind::Interstitial, S::DisplayFailure, 1, 1, {"InterstitialShowed", "InterstitialClosed"}, 1},
        {Kind::Interstitial, S::NoEnd, 1, 1, {"InterstitialShowed", "InterstitialClosed"}, 1},
        {Kind::AppOpen, S::NoAdapter, 0, 1, {}, 0},
        {Kind::AppOpen, S::AnotherOnScreen, 0, 1, {"RewardStarted", "RewardCompleted"}, -1},
        {Kind::AppOpen, S::RulesRefused, 0, 1, {"RewardStarted", "RewardCompleted"}, 1},
        {Kind::AppOpen, S::TestLab, 0, 1, {}, 0},
        {Kind::AppOpen, S::NothingLoaded, 0, 1, {}, 0},
        {Kind::AppOpen, S::ShownAndClosed, 1, 1, {"AppOpenShowed", "AppOpenClosed"}, 1},
        {Kind::AppOpen, S::DisplayFailure, 1, 1, {"AppOpenShowed", "AppOpenClosed"}, 1},
        {Kind::AppOpen, S::NoEnd, 1, 1, {"AppOpenShowed", "AppOpenClosed"}, 1},
    };
    using End = MaxSdk::ShowScript::End;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", situation "
                                        << static_cast<int>(c.situation));
        TearDown();
        SetUp();
        events.clear();
        subs.Clear();
        config->_appOpenEnabledAfterAppPause = true;  // the adapter loads its app-open unit
        // Shorter than the 8 s run below, so a show without an end is closed by the limit within
        // the test.
        config->_fullScreenSafetyLimitSeconds = 5;
        // With no store entry there is no template to build an adapter from.
        if (c.situation == S::NoAdapter) config->Stores.clear();
        auto& settings = Platform::AndroidSystemSettings::state().values;
        // For app-open the setting is in place before the service loads; the other kinds get it
        // further down, once their advertisements are ready.
        if (c.situation == S::TestLab && c.kind == Kind::AppOpen) settings["firebase.test.lab"] = "true";
        StartAds();
        Record();
        // NothingLoaded skips the wait, so its request arrives before the network has delivered.
        // NoAdapter has nothing to wait for.
        if (c.situation != S::NothingLoaded && ads->Adapter()) {
            WaitForNetwork();
            ASSERT_TRUE(StepUntil([&] { return ads->Adapter()->IsAppOpenAdAvailable(); }));
        }
        if (c.situation == S::TestLab) settings["firebase.test.lab"] = "true";
        // Queued after loading and directly before the request, so the script applies to the show
        // under test.
        if (c.situation == S::DisplayFailure) MaxSdk::Simulation().showScripts.push_back({End::DisplayFailed});
        if (c.situation == S::NoEnd) MaxSdk::Simulation().showScripts.push_back({End::NoEnd});
        // The blocking advertisement is of a different kind from the one requested: an
        // interstitial for a rewarded request, a rewarded one for the rest.
        if (c.situation == S::AnotherOnScreen || (c.kind == Kind::AppOpen && c.situation == S::RulesRefused)) {
            if (c.kind == Kind::Rewarded)
                ads->ShowInterstitial(PLACE::LevelComplete, {}, {});
            else
                ads->ShowRewarded(PLACE::MultiplyX2Coins, "", {}, {});
            ASSERT_TRUE(ads->IsAdsShowedNow());
            // For app-open the rewarded advertisement runs to its end first, so the refusal comes
            // from the cool-down it leaves and not from an occupied screen.
            if (c.situation == S::RulesRefused) {
                ASSERT_TRUE(StepUntil([&] { return !ads->IsAdsShowedNow(); }));
            }
        }
        // LevelRestart has no entry in the fixture's configuration, which is what refuses the
        // rewarded and interstitial requests.
        const PLACE place = c.situation == S::RulesRefused ? PLACE::LevelRestart
                            : c.kind == Kind::Rewarded    ? PLACE::MultiplyX2Coins
                            : c.kind == Kind::Interstitial ? PLACE::LevelComplete
                                                          : PLACE::Expand;
        int first = 0, last = 0;
        switch (c.kind) {
            case Kind::Rewarded: ads->ShowRewarded(place, "", [&] { ++first; }, [&] { ++last; }); break;
            case Kind::Interstitial: ads->ShowInterstitial(place, [&] { ++first; }, [&] { ++last; }); break;
            case Kind::AppOpen: ads->ShowAppOpen(place, [&] { ++first; }, [&] { ++last; }); break;
        }
        // Covers the 1 s show and the 5 s limit with time to spare, so a callback arriving twice
        // would be counted too.
        StepSeconds(8, 0.1f);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        // Compares the whole list, so an extra, missing or reordered event fails the row.
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(ads->IsAdsShowedNow());
        EXPECT_FALSE(Engine::AudioListener::pause) << "audio resumed";
        EXPECT_EQ(ads->OpenRequestKind(), AdsService::FullScreenKind::None);
        if (c.coolDown >= 0) {
            EXPECT_EQ(ads->AppOpenRestLeft() > 0, c.coolDown == 1);
        }
        // The settings object is reached by reference and is not rebuilt with the service, so a
        // test lab value left in it would affect the following rows.
        settings.clear();
    }
}

TEST_F(AdsServiceOutcomeTest, TheAudioIsPausedWhileAFullScreenAdvertisementIsOnScreen) {
    StartAds();
    WaitForNetwork();
    ads->ShowRewarded(PLACE::MultiplyX2Coins, "", {}, {});
    // No frame has run since the request, so the pause must happen within the call itself.
    EXPECT_TRUE(Engine::AudioListener::pause);
    EXPECT_TRUE(ads->IsAdsShowedNow());
    ASSERT_TRUE(StepUntil([&] { return !ads->IsAdsShowedNow(); }));
    EXPECT_FALSE(Engine::AudioListener::pause);
}

TEST_F(AdsServiceOutcomeTest, ARewardedRequestWhileAnotherRunsKeepsTheRunningOne) {
    StartAds();
    WaitForNetwork();
    int success = 0, failure = 0, secondFailure = 0;
    ads->ShowRewarded(PLACE::MultiplyX2Coins, "first", [&] { ++success; }, [&] { ++failure; });
    ads->ShowRewarded(PLACE::LevelSkip, "second", {}, [&] { ++secondFailure; });
    // Checked before any frame runs: the refusal must come inside the second call.
    EXPECT_EQ(secondFailure, 1) << "refused at once";
    std::string completedWith;
    // Subscribing after both requests is early enough, because the completion arrives only while
    // frames run.
    auto sub = ads->RewardCompleted().Subscribe([&](PLACE p, std::string reward) {
        completedWith = Tavrick::EnumToString(p) + " " + reward;
    });
    // Waits for either callback, so a failure shows up in the counts below instead of using up the
    // wait.
    ASSERT_TRUE(StepUntil([&] { return success + failure > 0; }));
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    // The place and the reward text are both from the first request, which shows that the refused
    // one did not overwrite them.
    EXPECT_EQ(completedWith, "MultiplyX2Coins first");
}

}  // namespace
