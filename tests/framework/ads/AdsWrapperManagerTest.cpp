/*
 * Runs the singleton ads wrapper against a scripted ads service and checks which answer each
 * request's caller gets, how often and on which frame. The fixture binds the fake, and Wrapper()
 * initialises the singleton and steps past its banner. A test then asks for a show, plays the
 * network's part through the fake and steps frames until the answer is recorded. The wrapper, the
 * service binding and the time scale outlive a single object, so resets and starting values come
 * before each scenario that depends on them. Tests with their own configuration write the asset
 * before Initialize.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/ads/AdsWrapperManagerConfig.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"

using AdsFakes::FakeAdsManager;
using Engine::LogType;
using Tavrick::PLACE;
using Tavrick::Wrappers::AdsCallbackResult;
using Tavrick::Wrappers::AdsShowState;
using Tavrick::Wrappers::AdsWrapperManager;
using Mode = FakeAdsManager::ShowMode;

namespace {

// Collects answers in arrival order, so a test can count them as well as read them. The recorder
// captures this object's address, so the object must stay in place for as long as a callback may
// still run.
struct Answers {
    std::vector<AdsCallbackResult> results;
    AdsWrapperManager::Callback Recorder() {
        return [this](AdsCallbackResult r) { results.push_back(r); };
    }
};

// Uses EXPECT for each field, so one mismatch does not hide the other two. Callers assert the
// number of answers first, because indexing an empty vector would be undefined.
void ExpectResult(const AdsCallbackResult& actual, PLACE place, bool result, AdsShowState state) {
    EXPECT_EQ(actual.Place, place);
    EXPECT_EQ(actual.Result, result);
    EXPECT_EQ(actual.State, state);
}

}  // namespace

class AdsWrapperManagerTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        AdsWrapperManager::ResetForTests();
        // The locator gets the address of a fixture member, so the fixture keeps ownership and the
        // test can script the same object that the wrapper talks to.
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    }
    void TearDown() override {
        ConfigAssetsFixture::TearDown();
        AdsWrapperManager::ResetForTests();
    }
    /// Initialises the wrapper and runs the banner routine's frames.
    AdsWrapperManager& Wrapper(bool changeTimeScale = true) {
        // A test that resets the wrapper midway comes through here again instead of reusing the
        // reference it got before the reset.
        auto& wrapper = AdsWrapperManager::Instance();
        wrapper.Initialize(PLACE::Banner, changeTimeScale);
        StepFrames(2);
        return wrapper;
    }

    FakeAdsManager ads;
    Answers answers;
};

TEST_F(AdsWrapperManagerTest, BeforeInitializeNothingIsReadyAndShowAdsAnswersErrorAtOnce) {
    auto& wrapper = AdsWrapperManager::Instance();
    // The service has an ad ready, so the refusals below come from the missing Initialize and not
    // from an empty service.
    ads.rewardedReady = true;
    EXPECT_FALSE(wrapper.IsAnyAdsReady(PLACE::LevelComplete));
    wrapper.ShowAds(PLACE::LevelComplete, answers.Recorder());
    ASSERT_EQ(answers.results.size(), 1u);
    ExpectResult(answers.results[0], PLACE::LevelComplete, false, AdsShowState::Error);
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::LevelComplete), 0);
    EXPECT_EQ(ads.rewardedShows, 0);
}

TEST_F(AdsWrapperManagerTest, InitializeShowsTheBannerOnceAFrameLaterAndOnlyOnce) {
    auto& wrapper = AdsWrapperManager::Instance();
    wrapper.Initialize(PLACE::Banner, false);
    // Initialize itself must not show the banner; the request comes from a routine in the frames
    // stepped below.
    EXPECT_EQ(ads.bannerShows, 0);
    // Only the start of the JSON is matched: the false and the 101 come from the two Initialize
    // arguments, and later fields are left open.
    EXPECT_TRUE(
        logs.HasSubstring(LogType::Log,
                          "AdsWrapperManager initialized, json:{\"enabled\":true,\"changeTimeScale\":false,"
                          "\"bannerPlace\":101,"));
    StepFrames(2);
    EXPECT_EQ(ads.bannerShows, 1);
    EXPECT_EQ(ads.bannerPlace, PLACE::Banner);
    EXPECT_EQ(logs.Count(LogType::Log, "AdsWrapperManager: Banner show successful"), 1);
    // A second banner report is not the wrapper's business any more.
    ads.ShowBanner(PLACE::Banner);
    EXPECT_EQ(logs.Count(LogType::Log, "AdsWrapperManager: Banner show successful"), 1);

    // The second Initialize must change nothing. The count of 2 is the wrapper's one show plus the
    // direct call above, and changeTimeScale keeps the false of the first call.
    wrapper.Initialize(PLACE::LevelComplete, true);
    StepFrames(2);
    EXPECT_EQ(ads.bannerShows, 2);
    EXPECT_FALSE(wrapper.Config().changeTimeScale);
}

// One request per row: what the service does with it and the one answer the caller gets.
TEST_F(AdsWrapperManagerTest, ResultTable) {
    struct Case {
        const char* name;
        bool rewarded, interstitial;
        Mode mode;
        // Null where the row needs no later network step, because the request is refused at once
        // or the fake's mode settles it inside the show call.
        std::function<void(FakeAdsManager&)> network;  // after the request
        bool atOnce;                                   // answered inside ShowAds
        bool result;
        AdsShowState state;
    };
    // Only the first row is answered inside ShowAds. In the RefuseNow and NoAdLoaded rows the fake
    // fails the request within the call too, yet the caller must still hear of it on a later
    // frame. An interstitial that closes counts as success with Closed, while a rewarded show
    // needs Complete.
    const std::vector<Case> cases = {
        {"nothing ready", false, false, Mode::Hold, nullptr, true, false, AdsShowState::Error},
        {"cancelled", true, false, Mode::Hold, [](FakeAdsManager& f) { f.CancelReward(); }, false, false,
         AdsShowState::Canceled},
        {"completed", true, false, Mode::Hold, [](FakeAdsManager& f) { f.CompleteReward(); }, false, true,
         AdsShowState::Complete},
        {"display error", true, false, Mode::Hold, [](FakeAdsManager& f) { f.FailReward(); }, false, false,
         AdsShowState::Error},
        {"rewarded refused by the service", true, false, Mode::RefuseNow, nullptr, false, false,
         AdsShowState::Error},
        {"nothing loaded after all", true, false, Mode::NoAdLoaded, nullptr, false, false,
         AdsShowState::Error},
        {"interstitial closed", false, true, Mode::Hold, [](FakeAdsManager& f) { f.CloseInterstitial(); },
         false, true, AdsShowState::Closed},
        {"interstitial refused by the service", false, true, Mode::RefuseNow, nullptr, false, false,
         AdsShowState::Error},
        {"permission declined", false, true, Mode::Hold, [](FakeAdsManager& f) { f.DeclineInterstitial(); },
         false, false, AdsShowState::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with a fresh wrapper, time scale and fake, so no state, counter or kept
        // callback of the previous row can affect it.
        AdsWrapperManager::ResetForTests();
        Engine::Time::timeScale = 1.0f;
        FakeAdsManager fake;
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&fake);
        fake.rewardedReady = c.rewarded;
        fake.interstitialReady = c.interstitial;
        fake.mode = c.mode;
        auto& wrapper = Wrapper();
        Answers got;

        wrapper.ShowAds(PLACE::LevelComplete, got.Recorder());
        // Checked before any frame passes, which separates an answer given inside the call from
        // one delivered by the routine.
        EXPECT_EQ(got.results.size(), c.atOnce ? 1u : 0u);
        // Rows without a network step get their answer in these frames; the others are still
        // waiting when the network acts.
        StepFrames(3);
        if (c.network) c.network(fake);
        StepFrames(5);
        // A failed ASSERT leaves the whole test, so the remaining rows do not run after a wrong
        // count.
        ASSERT_EQ(got.results.size(), 1u);
        ExpectResult(got.results[0], PLACE::LevelComplete, c.result, c.state);
        EXPECT_EQ(Engine::Time::timeScale, 1.0f);
        // Both kinds must be back at Empty whichever one ran, or the next request would find the
        // wrapper busy.
        EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Empty);
        EXPECT_EQ(wrapper.InterstitialState(), AdsShowState::Empty);
        // A late event or action of the ended request changes nothing.
        fake.CompleteReward();
        // The fake keeps its callbacks after running them, so these calls raise the events again
        // and run the ended request's action a second time. Actions the row never received are
        // empty and skipped.
        fake.CloseInterstitial();
        StepFrames(3);
        EXPECT_EQ(got.results.size(), 1u);
    }
}

TEST_F(AdsWrapperManagerTest, TheAnswerComesOnALaterFrameAndTheEventAndActionEndItOnce) {
    ads.rewardedReady = true;
    auto& wrapper = Wrapper();
    wrapper.ShowAds(PLACE::LevelComplete, answers.Recorder());
    // No frame has passed yet: in Hold mode the fake raises rewardStarted inside the show call.
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Started);
    ads.CompleteReward();  // event, then the action: one end
    // Both the event and the success action have run by now, but the caller is not answered from
    // within them.
    EXPECT_TRUE(answers.results.empty());
    Step();
    ASSERT_EQ(answers.results.size(), 1u);
    // The final state stays readable in the frame of the answer and turns to Empty only on the
    // next step.
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Complete);
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapperManager: Reward ads started LevelComplete"));
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapperManager: Reward ads complete LevelComplete"));
    EXPECT_TRUE(
        logs.Has(LogType::Log,
                 "AdsWrapperManager: show reward ads place-LevelComplete success:True  state: Complete"));
    Step();
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Empty);
    // The handlers listen only while a routine runs.
    EXPECT_EQ(ads.rewardCompleted.Count(), 0u);
    EXPECT_EQ(ads.rewardStarted.Count(), 0u);
}

TEST_F(AdsWrapperManagerTest, ASecondRequestOfAKindIsRefusedWithStartedAndTheRunningOneGoesOn) {
    ads.rewardedReady = true;
    ads.interstitialReady = true;
    auto& wrapper = Wrapper();
    // Separate recorders show which caller got which answer.
    Answers first, second, third;
    wrapper.ShowRewardAds(PLACE::LevelComplete, first.Recorder());
    wrapper.ShowRewardAds(PLACE::LevelSkip, second.Recorder());
    ASSERT_EQ(second.results.size(), 1u);
    // Started describes the show already running, not the refused one; the false result tells this
    // caller that its own request failed.
    ExpectResult(second.results[0], PLACE::LevelSkip, false, AdsShowState::Started);
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Started);
    EXPECT_TRUE(
        logs.Has(LogType::Log, "AdsWrapperManager: ShowReward Show failed, place: LevelSkip adsManager: "));

    // An interstitial while the rewarded routine runs is refused with an answer too.
    wrapper.ShowInterstitialAds(PLACE::LevelEndInter, third.Recorder());
    ASSERT_EQ(third.results.size(), 1u);
    ExpectResult(third.results[0], PLACE::LevelEndInter, false, AdsShowState::Started);
    EXPECT_TRUE(
        logs.Has(LogType::Log, "AdsWrapperManager: Cannot run interstitial, RewardAd state: Started"));
    EXPECT_EQ(ads.interstitialShows, 0);

    // Another caller's refused request names its own placement and ends nothing here.
    ads.rewardErrorShowed.Invoke(PLACE::Shop);
    ads.rewardCanceled.Invoke(PLACE::Shop);
    StepFrames(2);
    EXPECT_TRUE(first.results.empty());
    // The fake completes the last placement it was asked for. That is still LevelComplete, because
    // the refused requests never reached the service.
    ads.CompleteReward();
    StepFrames(2);
    ASSERT_EQ(first.results.size(), 1u);
    ExpectResult(first.results[0], PLACE::LevelComplete, true, AdsShowState::Complete);
    EXPECT_EQ(ads.rewardedShows, 1);
}

TEST_F(AdsWrapperManagerTest, ASecondInterstitialWhileOneWaitsIsRefused) {
    ads.interstitialReady = true;
    auto& wrapper = Wrapper();
    Answers first, second;
    wrapper.ShowInterstitialAds(PLACE::LevelEndInter, first.Recorder());
    wrapper.ShowInterstitialAds(PLACE::LevelFailInter, second.Recorder());
    ASSERT_EQ(second.results.size(), 1u);
    ExpectResult(second.results[0], PLACE::LevelFailInter, false, AdsShowState::Started);
    // Only the first request reached the service, so the close action kept by the fake still
    // belongs to it.
    EXPECT_EQ(ads.interstitialShows, 1);
    ads.CloseInterstitial();
    StepFrames(2);
    ASSERT_EQ(first.results.size(), 1u);
    ExpectResult(first.results[0], PLACE::LevelEndInter, true, AdsShowState::Closed);
    EXPECT_TRUE(
        logs.Has(LogType::Log,
                 "AdsWrapperManager: show interstitial ads place-LevelEndInter success , state: Closed"));
}

TEST_F(AdsWrapperManagerTest, TheTimeScaleFoundBeforeTheShowComesBack) {
    ads.rewardedReady = true;
    ads.interstitialReady = true;
    auto& wrapper = Wrapper();
    // A value other than 1 is needed here: a wrapper that simply put back 1 would pass with the
    // normal scale.
    Engine::Time::timeScale = 0.5f;
    wrapper.ShowRewardAds(PLACE::LevelComplete, answers.Recorder());
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    StepFrames(3);
    ads.CompleteReward();
    // The scale returns inside CompleteReward, before any frame is stepped and before the caller
    // is answered.
    EXPECT_EQ(Engine::Time::timeScale, 0.5f);
    StepFrames(3);
    EXPECT_EQ(Engine::Time::timeScale, 0.5f);

    // Overlapping shows of both kinds: the scale comes back only when the last one ends.
    Engine::Time::timeScale = 0.75f;
    wrapper.ShowInterstitialAds(PLACE::LevelEndInter, answers.Recorder());
    // A rewarded show is accepted while an interstitial runs, though the reverse is refused. It
    // starts when the scale is already 0, so that 0 must not replace the saved 0.75, or the game
    // would stay frozen after both shows.
    wrapper.ShowRewardAds(PLACE::LevelComplete, answers.Recorder());
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    ads.CloseInterstitial();
    // The interstitial has ended but the rewarded show has not, so the scale must stay at 0.
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    ads.CancelReward();
    EXPECT_EQ(Engine::Time::timeScale, 0.75f);
    StepFrames(3);
    // One answer from the first show and two from the overlapping pair.
    EXPECT_EQ(answers.results.size(), 3u);

    // Without the switch the scale is never touched.
    AdsWrapperManager::ResetForTests();
    auto& still = Wrapper(false);
    still.ShowRewardAds(PLACE::LevelComplete, nullptr);
    // Still the 0.75 from above although a show is running, because this wrapper was initialised
    // with changeTimeScale false.
    EXPECT_EQ(Engine::Time::timeScale, 0.75f);
}

TEST_F(AdsWrapperManagerTest, AWrapperSwitchedOffAnswersDisabledForTheWholeRun) {
    // Must be written before Wrapper() initialises the singleton, or the switch would not be in
    // the configuration it works with.
    WriteConfigAsset("AdsWrapperManagerConfig", R"({"enabled": false})");
    ads.rewardedReady = true;
    ads.interstitialReady = true;
    auto& wrapper = Wrapper();
    EXPECT_EQ(ads.bannerShows, 0);
    // The second round shows that Disabled is not cleared to Empty once a request has been
    // answered. Two rounds of three requests give the six answers below.
    for (int round = 0; round < 2; ++round) {
        wrapper.ShowAds(PLACE::LevelComplete, answers.Recorder());
        wrapper.ShowRewardAds(PLACE::LevelSkip, answers.Recorder());
        wrapper.ShowInterstitialAds(PLACE::LevelEndInter, answers.Recorder());
        StepFrames(2);
    }
    ASSERT_EQ(answers.results.size(), 6u);
    for (const auto& r : answers.results) {
        EXPECT_FALSE(r.Result);
        EXPECT_EQ(r.State, AdsShowState::Disabled);
    }
    EXPECT_EQ(ads.rewardedShows + ads.interstitialShows, 0);
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Disabled);
}

TEST_F(AdsWrapperManagerTest, WithoutAServiceTheShowsFailWithTheirState) {
    // Removes the binding made in SetUp before the wrapper is initialised.
    Tavrick::ServiceLocator::ResetForTests();
    auto& wrapper = Wrapper();
    wrapper.ShowRewardAds(PLACE::LevelComplete, answers.Recorder());
    wrapper.ShowInterstitialAds(PLACE::LevelEndInter, answers.Recorder());
    wrapper.ShowAds(PLACE::LevelSkip, nullptr);  // an absent callback is skipped
    ASSERT_EQ(answers.results.size(), 2u);
    // The direct show methods report the current state, here Empty, whereas ShowAds with nothing
    // ready reports Error.
    ExpectResult(answers.results[0], PLACE::LevelComplete, false, AdsShowState::Empty);
    ExpectResult(answers.results[1], PLACE::LevelEndInter, false, AdsShowState::Empty);
    EXPECT_TRUE(logs.Has(
        LogType::Log, "AdsWrapperManager: ShowInterstitial Show failed, place: LevelEndInter adsManager: "));
    EXPECT_TRUE(wrapper.GetAdsRewards(PLACE::LevelComplete).empty());
}

TEST_F(AdsWrapperManagerTest, ACallerThatThrowsDoesNotLeaveTheWrapperBusy) {
    ads.rewardedReady = true;
    auto& wrapper = Wrapper();
    // The exception is thrown while the wrapper delivers its answer, so the state must be cleaned
    // up even when the callback does not return normally.
    wrapper.ShowRewardAds(PLACE::LevelComplete,
                          [](AdsCallbackResult) { throw std::runtime_error("caller broke"); });
    ads.CompleteReward();
    StepFrames(3);
    EXPECT_TRUE(logs.Has(LogType::Exception, "caller broke"));
    EXPECT_EQ(wrapper.RewardAdState(), AdsShowState::Empty);
    // The count of 2 proves that this request reached the service instead of being refused with
    // Started. Its answer is not awaited.
    wrapper.ShowRewardAds(PLACE::LevelComplete, answers.Recorder());
    EXPECT_EQ(ads.rewardedShows, 2);
}

TEST_F(AdsWrapperManagerTest, RewardAmountsComeFromTheFirstRowElseTheService) {
    // Place 120 has two rows and the first wins, giving 100 and not 7. Place 105 has a row with
    // -1, which falls through to the service's 40, just like a placement with no row.
    WriteConfigAsset("AdsWrapperManagerConfig", R"({"Rewards": [
        {"Place": 120, "reward": 100}, {"Place": 120, "reward": 7}, {"Place": 105, "reward": -1}]})");
    ads.rewardInt = 40;
    auto& wrapper = Wrapper();
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::MetaGameCoinsReward), 100);
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::MultiplyX2Coins), 40);  // -1 is no row
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::LevelSkip), 40);
    ads.rewardCurrency = {{"Coins", 5}};
    ASSERT_EQ(wrapper.GetAdsRewards(PLACE::LevelSkip).size(), 1u);
    wrapper.SetInterstitialInterval(PLACE::LevelEndInter);
    EXPECT_EQ(ads.prolonged, std::vector<PLACE>{PLACE::LevelEndInter});
}

TEST_F(AdsWrapperManagerTest, TheShippedConfigurationCarriesTheEconomysRows) {
    // Puts back the asset root from before the fixture's own, so that Initialize reads the shipped
    // configuration. It has to come before Wrapper().
    Engine::Resources::SetAssetsRoot(previousRoot);
    auto& wrapper = Wrapper();
    EXPECT_TRUE(wrapper.Config().enabled);
    // The fake's own reward is 0 here, so a positive amount can only come from a configured row.
    EXPECT_GT(wrapper.GetAdsReward(PLACE::MetaGameCoinsReward), 0);
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::MultiplyX2Coins), 2);
    EXPECT_EQ(wrapper.GetAdsReward(PLACE::WeekIsOverReward), 3);
}

TEST_F(AdsWrapperManagerTest, DelayedReadinessChecksRunInGameTime) {
    auto& wrapper = Wrapper();
    std::vector<std::pair<bool, PLACE>> checks;
    auto record = [&](bool ready, PLACE place) { checks.emplace_back(ready, place); };
    wrapper.CheckRewardAdsIsReady(PLACE::LevelSkip, record, 0);  // the default 5 s
    wrapper.CheckRewardAdsIsReady(PLACE::LevelComplete, record, 2);
    // Set after both checks were requested: the true recorded below shows that readiness is read
    // when the delay ends, not when the check is asked for.
    ads.rewardedReady = true;
    // 2.1 s passes the 2 s delay but not the default of 5 s, so only the second request has
    // reported.
    StepSeconds(2.1, 0.1f);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0], std::make_pair(true, PLACE::LevelComplete));
    // The total is now 5.1 s, just past the default delay.
    StepSeconds(3.0, 0.1f);
    EXPECT_EQ(checks.size(), 2u);
    // The explicit 2 is kept in the configuration, yet the first check still waited its own 5 s.
    EXPECT_EQ(wrapper.Config().checkRewardAdsReadyDelay, 2.0f);
}

TEST_F(AdsWrapperManagerTest, ThePreloaderWaitsUnscaledTimeInBothBranches) {
    auto& wrapper = AdsWrapperManager::Instance();
    Tavrick::MonoHelper::Initialize();
    // No prefab is configured yet, so the routine logs this and creates nothing; the log is there
    // without a frame being stepped.
    Tavrick::MonoHelper::StartCoroutine(wrapper.ShowOrCreatePreloader());
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapperManager: AdsPreloader not created!"));

    Engine::Resources::RegisterPrefab("Test/AdsPreloader", [](Engine::GameObject&) {});
    WriteConfigAsset("AdsWrapperManagerConfig", R"({"preloaderPrefab": "Test/AdsPreloader"})");
    wrapper.Initialize(PLACE::Banner, true);
    // With the scale at 0 a wait in game time would never end, so the overlay can only disappear
    // if the routine counts unscaled time.
    Engine::Time::timeScale = 0.0f;
    for (int round = 0; round < 2; ++round) {  // created, then reused
        SCOPED_TRACE(round);
        Tavrick::MonoHelper::StartCoroutine(wrapper.ShowOrCreatePreloader());
        auto* overlay = Engine::GameObject::Find("AdsPreloader(Clone)");
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->activeSelf());
        // Slightly more than the two seconds the overlay is expected to stay up. It is switched
        // off rather than destroyed, which lets the second round use it again.
        StepSeconds(2.1, 0.1f);
        EXPECT_FALSE(overlay->activeSelf());
    }
}
