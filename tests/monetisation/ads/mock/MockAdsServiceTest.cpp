/*
 * Drives the mock ads service both directly, through its show calls, and through
 * AdsWrapperManager. The fixture puts the service's events and the callbacks made by Note into one
 * shared trail, so a single list comparison checks the order across both kinds. A mock that is to
 * be closed is first stepped past its delay and then ended by invoking its close button. The
 * wrapper is a singleton, so it is reset before and after each test to keep one test's request
 * from reaching the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsWrapperManager.h"
#include "monetisation/ads/mock/MockAdsService.h"
#include "monetisation/ads/mock/MockAdsUI.h"
#include "monetisation/ads/mock/MockRegistration.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/widgets/UniversalText.h"

using Engine::LogType;
using Tavrick::PLACE;
using Tavrick::Ads::IAdsManager;
using Tavrick::Ads::Mock::MockAdsService;
using Tavrick::Ads::Mock::MockAdsUI;
using Tavrick::Wrappers::AdsCallbackResult;
using Tavrick::Wrappers::AdsShowState;
using Tavrick::Wrappers::AdsWrapperManager;

class MockAdsServiceTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        AdsWrapperManager::ResetForTests();
        Tavrick::Ads::Mock::RegisterMockAds();
        auto* go = Engine::GameObject::Create("MockAdsService");
        service = go->AddComponent<MockAdsService>();
        // A frame runs before the subscriptions are made, so anything the service raises while
        // starting up leaves no entry in the trail.
        Step();
        // Every event in the order it came.
        subscriptions +=
            service->RewardStarted().Subscribe([this](PLACE p) { trail.push_back("started " + Name(p)); });
        subscriptions += service->RewardCompleted().Subscribe(
            [this](PLACE p, const std::string&) { trail.push_back("completed " + Name(p)); });
        subscriptions +=
            service->RewardErrorShowed().Subscribe([this](PLACE p) { trail.push_back("error " + Name(p)); });
        subscriptions += service->InterstitialShowed().Subscribe([this] { trail.push_back("shown"); });
        subscriptions += service->InterstitialClosed().Subscribe([this] { trail.push_back("closed"); });
    }
    // The wrapper is reset here as well as in SetUp, because its instance outlives this fixture
    // and other fixtures use it too.
    void TearDown() override {
        ConfigAssetsFixture::TearDown();
        AdsWrapperManager::ResetForTests();
    }
    static std::string Name(PLACE p) { return Tavrick::EnumToString(p); }
    // The callback keeps only the pointer, not a copy of the text, so pass string literals, which
    // outlive any late answer.
    IAdsManager::Action Note(const char* what) {
        return [this, what] { trail.push_back(what); };
    }
    /// The mock on screen, or null.
    MockAdsUI* OnScreen() { return service->gameObject()->GetComponentInChildren<MockAdsUI>(); }
    // A failed ASSERT returns from this helper only, and the calling test runs on. The active
    // check makes the delay part of every click: a caller that has not stepped far enough fails
    // here instead of closing the mock early.
    void ClickClose() {
        MockAdsUI* mock = OnScreen();
        ASSERT_NE(mock, nullptr);
        ASSERT_TRUE(mock->_closeButton->gameObject()->activeSelf());
        mock->_closeButton->onClick.Invoke();
    }

    MockAdsService* service = nullptr;
    std::vector<std::string> trail;
    // Declared after trail, so it is destroyed before it and no handler can write into a vector
    // that is already gone.
    Engine::SubscriptionSet subscriptions;
};

TEST_F(MockAdsServiceTest, LoadsAsAServiceAndAnswersTheFixedValues) {
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_TRUE(logs.Has(LogType::Log, "MockAdsService: Loaded"));
    EXPECT_EQ(Tavrick::ServiceLocator::Get<IAdsManager>(), service);
    EXPECT_EQ(service->AdsPlatformName(), "Mock");
    EXPECT_TRUE(service->IsAnyRewardedReady(PLACE::LevelSkip));
    EXPECT_TRUE(service->IsAnyInterstitialReady(PLACE::LevelEndInter, true));
    EXPECT_FALSE(service->IsBannerReady(PLACE::Banner));
    EXPECT_FALSE(service->IsAnyAppOpenReady(PLACE::Loading));
    EXPECT_FALSE(service->GetBannerOffsets().has_value());
    EXPECT_EQ(service->GetCurrentBannerAdsPlace(), PLACE::Project);
    EXPECT_TRUE(service->GetAdsPlaceRewardCurrency(PLACE::LevelSkip).empty());
}

TEST_F(MockAdsServiceTest, EventsComeInTheServicesOrderAndABusyMockAnswersAtOnce) {
    service->ShowRewarded(PLACE::LevelSkip, "gem", Note("success"), Note("failure"));
    // No frame has run since the request, so the busy state and the mock itself must both be there
    // when ShowRewarded returns.
    EXPECT_TRUE(service->IsAdsShowedNow());
    ASSERT_NE(OnScreen(), nullptr);
    EXPECT_EQ(OnScreen()->_label->text(), "Rewards ads, place:LevelSkip");
    EXPECT_FALSE(OnScreen()->_closeButton->gameObject()->activeSelf());

    // A request while the mock is on screen: its own failure at once, nothing else changes.
    service->ShowRewarded(PLACE::Shop, "", Note("success 2"), Note("failure 2"));
    service->ShowInterstitial(PLACE::LevelEndInter, Note("showed 3"), Note("closed 3"));
    EXPECT_TRUE(service->IsAdsShowedNow());

    // 5.1 seconds in frames of 0.1 carry the mock past its delay; the button, inactive above, is
    // active by then.
    StepSeconds(5.1, 0.1f);
    ClickClose();
    EXPECT_FALSE(service->IsAdsShowedNow());
    // The busy flag has to fall within the click, while the object is given one more frame to
    // disappear.
    Step();
    EXPECT_EQ(OnScreen(), nullptr);

    service->ShowInterstitial(PLACE::LevelEndInter, Note("showed"), Note("closed"));
    EXPECT_EQ(OnScreen()->_label->text(), "Interstitial ads, place:LevelEndInter");
    StepSeconds(5.1, 0.1f);
    ClickClose();
    // In each pair the service's event comes before the caller's callback: "completed LevelSkip"
    // then "success", "shown" then "showed". A refused rewarded request still raises the error
    // event before its failure callback, while a refused interstitial raises no event and answers
    // through its closed callback alone.
    EXPECT_EQ(trail, (std::vector<std::string>{"started LevelSkip", "error Shop", "failure 2", "closed 3",
                                               "completed LevelSkip", "success", "shown", "showed", "closed",
                                               "closed"}));
}

TEST_F(MockAdsServiceTest, AMockDestroyedBeforeItEndedStillAnswers) {
    service->ShowRewarded(PLACE::LevelSkip, "", Note("success"), Note("failure"));
    // No close click happens here. The service has to notice the loss itself, free its busy state
    // and answer as a failure; otherwise the caller would wait forever and later requests would be
    // refused.
    Engine::Destroy(OnScreen()->gameObject());
    Step();
    EXPECT_FALSE(service->IsAdsShowedNow());
    EXPECT_EQ(trail, (std::vector<std::string>{"started LevelSkip", "error LevelSkip", "failure"}));
}

// The mock through the ad wrapper, as gameplay reaches it.
TEST_F(MockAdsServiceTest, ThroughTheWrapperItCompletesAfterItsDelayWhileTimeStandsStill) {
    // This setting makes the wrapper stop game time during an advertisement, which the time scale
    // checks below rely on. It is written before the wrapper is initialised.
    WriteConfigAsset("AdsWrapperManagerConfig", R"({"changeTimeScale": true})");
    auto& wrapper = AdsWrapperManager::Instance();
    wrapper.Initialize(PLACE::Banner, false);
    StepFrames(2);
    std::vector<AdsCallbackResult> results;
    auto record = [&](AdsCallbackResult r) { results.push_back(r); };

    wrapper.ShowAds(PLACE::LevelSkip, record);
    EXPECT_EQ(trail, std::vector<std::string>{"started LevelSkip"});
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    // A second request is the wrapper's to refuse; the mock stays as it is.
    wrapper.ShowAds(PLACE::LevelComplete, record);
    // The one result is the answer to the refused second request. A request that gets through
    // reports nothing until it ends, as the counts show: 2 after the first has completed, 3 after
    // the failed one, 5 after two more.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].State, AdsShowState::Started);
    // Another caller asking the mock directly is refused without ending the wrapper's request.
    service->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);

    // The time scale is still 0, so the mock's delay must run on unscaled time; on game time the
    // close button would never become active.
    StepSeconds(5.1, 0.1f);
    ClickClose();
    StepFrames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Place, PLACE::LevelSkip);
    EXPECT_TRUE(results[1].Result);
    EXPECT_EQ(results[1].State, AdsShowState::Complete);
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);

    // The failure switch: the mock fails after its delay, and the next request opens a new one.
    service->_simulateFailureAds = true;
    StepFrames(2);
    wrapper.ShowAds(PLACE::LevelSkip, record);
    // There is no ClickClose here: with the switch on, the mock ends by itself once the delay is
    // over.
    StepSeconds(5.1, 0.1f);
    StepFrames(2);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[2].Result);
    EXPECT_EQ(results[2].State, AdsShowState::Error);
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    service->_simulateFailureAds = false;
    wrapper.ShowAds(PLACE::LevelSkip, record);
    EXPECT_NE(OnScreen(), nullptr);

    // An interstitial mock through the wrapper closes with {place, true, Closed}.
    StepSeconds(5.1, 0.1f);
    ClickClose();
    StepFrames(3);
    wrapper.ShowInterstitialAds(PLACE::LevelEndInter, record);
    StepSeconds(5.1, 0.1f);
    ClickClose();
    StepFrames(2);
    // results[3] is the completed rewarded request opened before the interstitial, so the
    // interstitial's own answer is results[4].
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[4].Place, PLACE::LevelEndInter);
    EXPECT_TRUE(results[4].Result);
    EXPECT_EQ(results[4].State, AdsShowState::Closed);
}
