/*
 * Tests when the service lets an interstitial through: click counts, rests after a close,
 * intervals per placement, the permission popup and the purchase that removes advertisements. The
 * main test is a table whose cases are small scripts of checks, shows and waits, each run on a
 * freshly built service. The helpers turn the callback-based requests into blocking steps by
 * running frames until a callback has arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/monetisation/ads/AdsFixture.h"

using namespace AdsTest;

namespace {

class AdsServiceInterstitialTest : public AdsFixture {
protected:
    /// Shows an interstitial for the placement and runs frames until it closed.
    bool ShowAndClose(PLACE place) {
        // The callback writes to this local, so callers must assert the result and stop if the
        // advertisement did not close within the limit.
        bool closed = false;
        ads->ShowInterstitial(place, {}, [&] { closed = true; });
        return StepUntil([&] { return closed; }, 600);
    }
    /// Shows a rewarded advertisement and runs frames until it completed.
    bool Reward() {
        bool done = false;
        // Both callbacks set the flag, so the wait also ends on a failure; true means the request
        // ended, not that a reward was earned.
        ads->ShowRewarded(PLACE::MultiplyX2Coins, "", [&] { done = true; }, [&] { done = true; });
        return StepUntil([&] { return done; }, 600);
    }
    /// Lets the network load its interstitial again after a show.
    void Reload() {
        ASSERT_TRUE(StepUntil([&] { return ads->Adapter()->IsInterstitialReady(); }, 600));
    }
};

// Each step: an action, then (for checks) the answer expected.
struct Op {
    // The kind decides which fields count: Check reads place and expect, Show and Prolong read
    // place, Advance reads seconds, and Reward reads none.
    enum Kind { Check, Show, Reward, Advance, Prolong } kind;
    PLACE place = PLACE::LevelComplete;
    double seconds = 0;
    bool expect = false;
};

Op Check(bool expect, PLACE place = PLACE::LevelComplete) { return {Op::Check, place, 0, expect}; }
Op Show(PLACE place = PLACE::LevelComplete) { return {Op::Show, place, 0, false}; }
Op Advance(double seconds) { return {Op::Advance, PLACE::LevelComplete, seconds, false}; }

// In the first case the two counts add up, 1 + 2 = 3 refusals, before the fourth check passes. In
// the second, 28 s after the close is still inside the 30 s rest, and 2.5 s more passes it. In the
// third, the fixture's 2 s rest after a reward must not shorten the 30 s already running.
TEST_F(AdsServiceInterstitialTest, GateTable) {
    // In the 45 s case LevelFailed passes while LevelComplete waits, as only the latter has an
    // interval; Prolong then starts its 45 s again. In the last case the unknown name answers for
    // Loading, while LevelRestart, which has no entry, is refused.
    struct Case {
        const char* name;
        int firstSession, later;
        float interval;
        int globalRest;
        std::vector<Op> steps;
    } cases[] = {
        {"counts 1 and 2 refuse three checks and pass the fourth", 1, 2, 0, 0,
         {Check(false), Check(false), Check(false), Check(true), Check(true)}},
        {"a close rests every placement for 30 s", 0, 0, 0, 30,
         {Check(true), Show(), Check(false, PLACE::LevelFailed), Advance(28), Check(false, PLACE::LevelFailed),
          Advance(2.5), Check(true, PLACE::LevelFailed), Check(true)}},
        {"a reward leaves a longer rest alone", 0, 0, 0, 30,
         {Show(), {Op::Reward}, Advance(10), Check(false, PLACE::LevelFailed), Advance(20),
          Check(true, PLACE::LevelFailed)}},
        {"45 s per placement, the first not held back", 0, 0, 45, 0,
         {Check(true), Show(), Check(false), Check(true, PLACE::LevelFailed), Advance(43), Check(false), Advance(2.5),
          Check(true), {Op::Prolong}, Check(false), Advance(45.5), Check(true)}},
        {"a name that is no member belongs to Loading", 0, 0, 0, 0,
         {Check(true, PLACE::Loading), Check(false, PLACE::LevelRestart)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first ends that state and builds
        // a new one; the final TearDown is again left to the framework.
        TearDown();
        SetUp();
        config->_interstitialInterval = c.globalRest;
        config->_adsPlacesInterstitial = {Interstitial("LevelComplete", c.firstSession, c.later, c.interval),
                                          Interstitial("LevelFailed"), Interstitial("NoSuchPlace")};
        StartAds();
        WaitForNetwork();
        for (const Op& step : c.steps) {
            switch (step.kind) {
                // A check is not a pure query: it counts towards the clicks, so adding or removing
                // one changes the later answers.
                case Op::Check: EXPECT_EQ(ads->IsAnyInterstitialReady(step.place), step.expect); break;
                case Op::Show:
                    ASSERT_TRUE(ShowAndClose(step.place));
                    // Without a loaded advertisement a later refusal could come from the empty
                    // network instead of the rest being tested.
                    Reload();
                    break;
                case Op::Reward: ASSERT_TRUE(Reward()); break;
                case Op::Advance: StepSeconds(step.seconds, 0.25f); break;
                case Op::Prolong: ads->ProlongInterstitialIntervalDelayTime(step.place); break;
            }
        }
    }
}

TEST_F(AdsServiceInterstitialTest, AWrapperRequestMakesTwoChecks) {
    // Counts of 1 and 0 refuse one check. The direct call below uses that refusal up, so the
    // request that follows gets through.
    config->_adsPlacesInterstitial = {Interstitial("LevelComplete", 1, 0)};
    StartAds();
    WaitForNetwork();
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::LevelComplete));  // the first check counts
    int closed = 0;
    ads->ShowInterstitial(PLACE::LevelComplete, {}, [&] { ++closed; });  // the second passes
    EXPECT_TRUE(ads->IsAdsShowedNow());
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }));
    EXPECT_FALSE(ads->IsAdsShowedNow());
}

TEST_F(AdsServiceInterstitialTest, ThePermissionPopupDeclinedEndsWithOnClosedOnly) {
    // The message is set here and the flag on the placement below, so the request goes by way of
    // the popup.
    config->_permitInterstitialPopup = "Message";
    auto entry = Interstitial("LevelComplete");
    entry.ShowPermissionPopup = true;
    config->_adsPlacesInterstitial = {entry};
    StartAds();
    WaitForNetwork();
    // No popup service: the request counts as declined, with one onClosed and no show.
    int closed = 0, showed = 0;
    ads->ShowInterstitial(PLACE::LevelComplete, [&] { ++showed; }, [&] { ++closed; });
    // Runs on for a while so that a second onClosed or a late show would be noticed.
    StepSeconds(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(showed, 0);
    EXPECT_FALSE(ads->IsAdsShowedNow());
    EXPECT_EQ(ads->OpenRequestKind(), AdsService::FullScreenKind::None);
}

// The switch works one way within a running service: a balance above 0 turns interstitials and
// banners off, and a return to 0 does not turn them on again.
TEST_F(AdsServiceInterstitialTest, NoAdsLatch) {
    StartAds();
    WaitForNetwork();
    ads->ShowBanner(PLACE::Banner);
    ASSERT_TRUE(ads->IsBannerShowed());
    // The single observer is the one registered while the service started; the test adds none.
    EXPECT_EQ(wallet.ObserverCount(), 1u);

    // The wallet calls its observers inside Set, so the expectations below hold without running a
    // frame.
    wallet.Set(CURRENCY::Noads, 1);
    EXPECT_TRUE(ads->IsAdDisabled());
    EXPECT_FALSE(ads->IsBannerShowed()) << "the banner hides at once";
    EXPECT_FALSE(MaxSdk::Simulation().banner.shown);
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::LevelComplete));
    EXPECT_FALSE(ads->IsBannerReady(PLACE::Banner));
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::MultiplyX2Coins)) << "rewarded unchanged";

    wallet.Set(CURRENCY::Noads, 0);
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "AdsService OnCurrencyAddedCurrencyDepend else count 0"));
    EXPECT_TRUE(ads->IsAdDisabled()) << "a balance back at 0 changes nothing";
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::LevelComplete));
}

TEST_F(AdsServiceInterstitialTest, NoAdsHeldAtLoadSwitchesTheAppOpenFlowsOff) {
    // Set before StartAds, when no service is observing yet, so the service has to find the
    // balance by itself while loading.
    wallet.Set(CURRENCY::Noads, 1);
    config->_appOpenEnabledOnStart = true;
    config->_appOpenEnabledAfterAppPause = true;
    StartAds();
    EXPECT_TRUE(ads->IsLoaded()) << "no start flow";
    EXPECT_EQ(ads->AppOpenAtStartOutcome(), "off");
    StepSeconds(3);
    EXPECT_EQ(MaxSdk::Simulation().loadRequests.count("appopen"), 0u) << "the adapter was told app-open is off";
    ads->gameObject();
    Engine::SendApplicationPause(true);
    // Moves the clock 300 s between pause and resume, as if the player had been away, without
    // running frames.
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(300));
    Engine::SendApplicationPause(false);
    StepSeconds(1);
    EXPECT_EQ(ads->AppOpenShownCount(), 0);
}

}  // namespace
