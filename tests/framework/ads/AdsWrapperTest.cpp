/*
 * Tests the ads wrapper component, which looks up a row for the asked placement, shows that row's
 * kind of ad and answers the caller with the placement and a success flag. MakeWrapper builds a
 * configured component, the fake service plays the network, and stepping time moves the routine
 * through its start delay, the show and its callback delay. Answers of all requests in a test
 * share one list, so their order matters. The pause and banner tests cover shows that no caller
 * asks for.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsWrapper.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"

using AdsFakes::FakeAdsManager;
using Engine::LogType;
using Tavrick::PLACE;
using Tavrick::Wrappers::AdsData;
using Tavrick::Wrappers::AdsType;
using Tavrick::Wrappers::AdsWrapper;
using Mode = FakeAdsManager::ShowMode;

class AdsWrapperTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    }
    /// A wrapper with a rewarded row for `LevelSkip` and an interstitial row for `LevelEndInter`.
    AdsWrapper* MakeWrapper(bool activateOnPause = false, bool activateBanner = false) {
        auto* go = Engine::GameObject::Create("AdsWrapper");
        // The object stays inactive while fields and rows are filled in, so that the component's
        // activation already finds its complete settings.
        go->SetActive(false);
        auto* wrapper = go->AddComponent<AdsWrapper>();
        wrapper->_activateOnPause = activateOnPause;
        wrapper->_activateBanner = activateBanner;
        wrapper->_onPausePlace = PLACE::Expand;
        wrapper->_bannerPlace = PLACE::Banner;
        // The fourth value is the delay before the callback and the fifth the delay before the
        // show, as the timed test below relies on.
        wrapper->AddAdSetting({PLACE::LevelSkip, AdsType::Reward, false, 0.5f, 0.25f});
        wrapper->AddAdSetting({PLACE::LevelEndInter, AdsType::Interstitial, false, 0.0f, 0.0f});
        go->SetActive(true);
        return wrapper;
    }
    AdsWrapper::Callback Recorder() {
        return [this](PLACE place, bool result) { answers.emplace_back(place, result); };
    }

    FakeAdsManager ads;
    std::vector<std::pair<PLACE, bool>> answers;
};

TEST_F(AdsWrapperTest, ARewardedRowWaitsItsDelaysAndAnswersTheOutcome) {
    struct Case {
        const char* name;
        // A member pointer lets each row pick the network outcome, to be raised on the fixture's
        // one fake.
        void (FakeAdsManager::*network)();
        bool result;
    };
    for (const Case& c : {Case{"completed", &FakeAdsManager::CompleteReward, true},
                          Case{"cancelled", &FakeAdsManager::CancelReward, false},
                          Case{"display error", &FakeAdsManager::FailReward, false}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        ads.rewardedReady = true;
        AdsWrapper* wrapper = MakeWrapper();
        wrapper->ShowAds(PLACE::LevelSkip, Recorder());
        EXPECT_EQ(wrapper->LastAdsPlace(), PLACE::LevelSkip);
        // 0.2 s is short of the 0.25 s start delay; the next step brings it to 0.3 s and the show
        // must have been requested.
        StepSeconds(0.2, 0.05f);
        EXPECT_EQ(ads.rewardedShows, 0);  // the start delay
        StepSeconds(0.1, 0.05f);
        EXPECT_EQ(ads.rewardedShows, 1);
        (ads.*c.network)();
        // 0.4 s after the outcome is still within the 0.5 s callback delay, and 0.6 s is past it.
        StepSeconds(0.4, 0.05f);
        EXPECT_TRUE(answers.empty());  // the callback delay
        StepSeconds(0.2, 0.05f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], std::make_pair(PLACE::LevelSkip, c.result));
        // Each row builds its own wrapper, so the old one is destroyed and given a frame to go.
        // The fake is shared by the rows, hence the counter is reset by hand.
        Engine::Destroy(wrapper->gameObject());
        Step();
        ads.rewardedShows = 0;
    }
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapper: Reward ads error LevelSkip"));
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapper: showads place-LevelSkip success"));
}

TEST_F(AdsWrapperTest, AnInterstitialIsAnsweredWhenItClosesOrIsRefused) {
    ads.interstitialReady = true;
    AdsWrapper* wrapper = MakeWrapper();
    wrapper->ShowAds(PLACE::LevelEndInter, Recorder());
    // Being shown is not an outcome: the caller hears nothing until the ad closes.
    StepFrames(5);
    EXPECT_TRUE(answers.empty());
    ads.CloseInterstitial();
    StepFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(PLACE::LevelEndInter, true));
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapper: interstial ads closed!"));

    // In this mode the fake runs the same close action as a normal close but raises neither the
    // showed nor the closed event, and the answer must be false.
    ads.mode = Mode::RefuseNow;
    wrapper->ShowAds(PLACE::LevelEndInter, Recorder());
    StepFrames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(PLACE::LevelEndInter, false));
}

TEST_F(AdsWrapperTest, NoRowOrNothingReadyAnswersTheAskedPlacementAtOnce) {
    AdsWrapper* wrapper = MakeWrapper();
    wrapper->ShowAds(PLACE::Shop, Recorder());
    wrapper->ShowAds(PLACE::LevelSkip, Recorder());  // a row, nothing ready
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(PLACE::Shop, false));
    EXPECT_EQ(answers[1], std::make_pair(PLACE::LevelSkip, false));
    // A missing row and a row with nothing ready end in the same log line, hence two.
    EXPECT_EQ(logs.Count(LogType::Log, "AdsWrapper: showads failed, no AdsData found"), 2);
    EXPECT_FALSE(wrapper->IsAdsReadyToShow(PLACE::Shop));
    ads.interstitialReady = true;
    EXPECT_TRUE(wrapper->IsAdsReadyToShow(PLACE::LevelEndInter));
    // Only interstitials are ready, and a rewarded row must not count them.
    EXPECT_FALSE(wrapper->IsAdsReadyToShow(PLACE::LevelSkip));
}

TEST_F(AdsWrapperTest, ANewShowStopsTheRunningOneAndItsCallerIsStillAnswered) {
    ads.rewardedReady = true;
    ads.interstitialReady = true;
    AdsWrapper* wrapper = MakeWrapper();
    wrapper->ShowAds(PLACE::LevelSkip, Recorder());
    // Goes past the 0.25 s start delay, so the rewarded show has reached the service and the fake
    // holds its actions.
    StepSeconds(0.5, 0.05f);
    auto staleSuccess = ads.onSuccess;
    wrapper->ShowAds(PLACE::LevelEndInter, Recorder());
    // The replaced caller is told false inside the second ShowAds call, before any frame passes.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(PLACE::LevelSkip, false));
    staleSuccess();  // the stopped show's action ends nothing
    StepFrames(3);
    EXPECT_EQ(answers.size(), 1u);
    ads.CloseInterstitial();
    StepFrames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(PLACE::LevelEndInter, true));
}

TEST_F(AdsWrapperTest, AReturnFromPauseShowsTheInterstitialOnlyWhenIdle) {
    ads.interstitialReady = true;
    ads.rewardedReady = true;
    AdsWrapper* wrapper = MakeWrapper(true);
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    // The interstitial is requested during the resume signal itself, with no frame stepped.
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(ads.lastPlace, PLACE::Expand);
    EXPECT_TRUE(logs.Has(LogType::Log, "AdsWrapper: OnRestore Interstitial place: Expand"));
    ads.CloseInterstitial();

    // While a show runs (and three frames after it) the switch is off.
    wrapper->ShowAds(PLACE::LevelSkip, Recorder());
    Engine::SendApplicationPause(false);
    EXPECT_EQ(ads.interstitialShows, 1);
    // Gets past the start delay, so that the fake has a rewarded show to complete.
    StepSeconds(0.3, 0.05f);
    ads.CompleteReward();
    // Covers the 0.5 s callback delay and the frames after it, at 0.05 s each, before the switch
    // is on again.
    StepSeconds(1.0, 0.05f);
    Engine::SendApplicationPause(false);
    EXPECT_EQ(ads.interstitialShows, 2);
}

TEST_F(AdsWrapperTest, TheBannerShowsOnceItIsReady) {
    MakeWrapper(false, true);
    StepFrames(2);
    EXPECT_EQ(ads.bannerShows, 1);
    EXPECT_EQ(ads.bannerPlace, PLACE::Banner);
    // The fake reports a ready banner on every query, so extra frames would reveal a routine that
    // keeps showing it.
    StepFrames(3);
    EXPECT_EQ(ads.bannerShows, 1);
}
