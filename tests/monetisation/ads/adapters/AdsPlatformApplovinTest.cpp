/*
 * Checks the Applovin adapter against a simulated MAX SDK: set-up order, loads and retries, banner
 * offsets, revenue reports and the way SDK callbacks reach the game. Ready and closing callbacks
 * are not passed on at once but queued and delivered in a later batch, so the fixture records each
 * delivered event with its frame number. SetUp fills in the key and unit ids, and a test may still
 * change them before InitAll. Most tests then step frames until Ready, and some clear the record
 * before they act.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/monetisation/ads/AdsFixture.h"

using namespace AdsTest;
using Engine::LogType;

namespace {

class AdsPlatformApplovinTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        analytics = AdsAnalytics::Bind();
        adapter = Engine::GameObject::Create("Applovin")->AddComponent<AdsPlatformApplovin>();
        adapter->SDKKey = kSdkKey;
        adapter->_interstitialUnitID = "inter";
        adapter->_rewardedUnitID = "rewarded";
        adapter->_bannerUnitID = "banner";
        adapter->_appOpenUnitID = "appopen";
        // `e` is captured by value: it is the loop variable, and the handler runs long after the
        // loop has ended.
        for (auto* e : {&adapter->RectChanged(), &adapter->InterstitialReady(), &adapter->RewardReady(),
                        &adapter->AppOpenReady(), &adapter->RewardCanceled(), &adapter->RewardCompleted()})
            subs += e->Subscribe([this, e] { delivered.push_back({Name(e), Engine::Time::frameCount}); });
    }
    // Events are told apart by address. The last return is a fallback, so an event added to the
    // list in SetUp needs its own branch here, or it is recorded as RewardCompleted.
    std::string Name(Engine::Event<>* e) {
        if (e == &adapter->RectChanged()) return "RectChanged";
        if (e == &adapter->InterstitialReady()) return "InterstitialReady";
        if (e == &adapter->RewardReady()) return "RewardReady";
        if (e == &adapter->AppOpenReady()) return "AppOpenReady";
        if (e == &adapter->RewardCanceled()) return "RewardCanceled";
        return "RewardCompleted";
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& d : delivered) names.push_back(d.first);
        return names;
    }
    void InitAll() { adapter->Init(true, true, true, BANNER_POS::BOTTOM, true); }
    // Loaded units are not enough: the queue must be empty and no delivery running, or late set-up
    // notifications would land in `delivered` after a test has cleared it.
    bool Ready() {
        return StepUntil([&] { return adapter->IsRewardedReady() && adapter->IsInterstitialReady() &&
                                      adapter->QueuedCount() == 0 && !adapter->IsDelivering(); }, 1200);
    }

    AdsAnalytics* analytics = nullptr;
    AdsPlatformApplovin* adapter = nullptr;
    Engine::SubscriptionSet subs;
    std::vector<std::pair<std::string, int64_t>> delivered;
};

TEST_F(AdsPlatformApplovinTest, SetUpLoadsTheAppOpenUnitFirst) {
    Engine::SystemInfo::deviceUniqueIdentifier = "device-id-7f3a";
    InitAll();
    EXPECT_EQ(MaxSdk::Simulation().sdkKey, kSdkKey);
    EXPECT_FALSE(adapter->isInitialized());
    ASSERT_TRUE(StepUntil([&] { return adapter->isInitialized(); }));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 0.3, 0.05);
    // The app-open unit is loaded through LoadInterstitial and is the only load requested at
    // first; the other two wait for its outcome. Initialisation takes 0.3 s and this load 1 s, so
    // the next call comes at 1.3 s.
    const std::vector<std::string> setUp = {"SetSdkKey", "SetUserId", "InitializeSdk",
                                            "SetExtraParameter:return_audio_focus", "CreateBanner:banner",
                                            "SetBannerBackgroundColor:banner", "LoadInterstitial:appopen"};
    EXPECT_EQ(MaxSdk::Simulation().calls, setUp);
    EXPECT_EQ(MaxSdk::Simulation().extraParameters.at("return_audio_focus"), "true");
    ASSERT_TRUE(StepUntil([&] { return MaxSdk::Simulation().calls.size() > setUp.size(); }));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 1.3, 0.05) << "once the app-open unit is ready";
    ASSERT_TRUE(Ready());
    EXPECT_EQ(Names(), (std::vector<std::string>{"AppOpenReady", "InterstitialReady", "RewardReady"}));
    // Neither the key nor the user id reaches the log.
    for (const auto& entry : logs.Entries()) {
        EXPECT_EQ(entry.message.find(kSdkKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("device-id-7f3a"), std::string::npos) << entry.message;
    }
}

TEST_F(AdsPlatformApplovinTest, AnAppOpenUnitThatNeverLoadsHoldsTheOthersForTenSeconds) {
    // The answer is a failure after 30 s, well past the ten-second wait. The interstitial load
    // therefore starts at 0.3 + 10 = 10.3 s, on the time-out and not on the answer.
    MaxSdk::Simulation().loadAnswers["appopen"] = {{false, 30.0}};
    Engine::Time::timeScale = 0;  // the wait counts real time
    InitAll();
    ASSERT_TRUE(StepUntil([&] { return MaxSdk::Simulation().loadRequests.count("inter") > 0; }, 2000));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 10.3, 0.05);
    EXPECT_TRUE(logs.Has(LogType::Log, "AppOpen load Timeout"));
}

TEST_F(AdsPlatformApplovinTest, CallbacksWithinTheDelayComeInOneBatchAndLaterOnesInTheNext) {
    InitAll();
    ASSERT_TRUE(Ready());
    delivered.clear();
    // A banner shown by a handler during the delivery gets its notification in the next one.
    auto banner = adapter->InterstitialReady().Subscribe(
        [this] { adapter->ShowBanner(BANNER_TYPE::BANNER, BANNER_POS::BOTTOM, PLACE::Banner); });
    // The rewarded callback comes one frame later, while the interstitial one is still queued, so
    // both go out in the same frame. The ShowBanner call in the handler queues RectChanged in the
    // middle of that delivery, and it has to wait for the next one.
    MaxSdk::OnInterstitialLoadedEvent().Invoke("inter");
    Step();
    MaxSdk::OnRewardedAdLoadedEvent().Invoke("rewarded");
    ASSERT_TRUE(StepUntil([&] { return delivered.size() == 3; }));
    EXPECT_EQ(Names(), (std::vector<std::string>{"InterstitialReady", "RewardReady", "RectChanged"}));
    EXPECT_EQ(delivered[0].second, delivered[1].second) << "one batch";
    EXPECT_GT(delivered[2].second, delivered[1].second) << "the next delivery";
}

TEST_F(AdsPlatformApplovinTest, AHandlerRemovedBeforeTheDeliveryIsNotCalled) {
    InitAll();
    ASSERT_TRUE(Ready());
    int calls = 0;
    // Held by pointer so that the subscription can end between the callback and its delivery.
    // Queueing a callback must not fix who hears it: a handler gone by then is left out.
    auto late = std::make_unique<Engine::Subscription>(adapter->InterstitialReady().Subscribe([&] { ++calls; }));
    MaxSdk::OnInterstitialLoadedEvent().Invoke("inter");
    late.reset();
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsPlatformApplovinTest, AFailedLoadIsRetriedThreeSecondsLaterAlsoAtTimeScaleZero) {
    // The first load fails after 0.5 s and the retry follows 3 s later, so the second request
    // comes 3.5 s after the first. The time scale drops to zero in between, and a wait on scaled
    // time would never end.
    MaxSdk::Simulation().loadAnswers["inter"] = {{false, 0.5}, {true, 1.0}};
    InitAll();
    ASSERT_TRUE(StepUntil([&] { return MaxSdk::Simulation().loadRequests["inter"] == 1; }, 600));
    const double firstRequest = Engine::Time::realtimeSinceStartup;
    Engine::Time::timeScale = 0;
    ASSERT_TRUE(StepUntil([&] { return MaxSdk::Simulation().loadRequests["inter"] == 2; }, 600));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup - firstRequest, 3.5, 0.05);
    EXPECT_TRUE(logs.Has(LogType::Log, "ApplovinAdsPlatform OnInterstitialFailedEvent"));
    ASSERT_TRUE(StepUntil([&] { return adapter->IsInterstitialReady(); }, 600));
}

TEST_F(AdsPlatformApplovinTest, BannerOffsetsAtTheEdgeWhereTheBannerIs) {
    Engine::Screen::dpi = 320;
    InitAll();
    ASSERT_TRUE(Ready());
    using Offsets = std::map<BANNER_POS, int>;
    EXPECT_EQ(adapter->GetBannerOffset(), (Offsets{{BANNER_POS::TOP, 0}, {BANNER_POS::BOTTOM, 0}}));
    // The call names the top edge, but set-up made the banner at the bottom and a show does not
    // move it, so the offset appears under BOTTOM. It is worked out when asked for: 140 becomes
    // 210 once the tablet flag is set, without another show.
    adapter->ShowBanner(BANNER_TYPE::RECTANGLE, BANNER_POS::TOP, PLACE::Banner);
    EXPECT_TRUE(MaxSdk::Simulation().banner.shown);
    EXPECT_EQ(MaxSdk::Simulation().banner.position, MaxSdk::BannerPosition::BottomCenter);
    EXPECT_EQ(MaxSdk::Simulation().banner.placement, "Banner");
    EXPECT_EQ(adapter->GetBannerOffset(), (Offsets{{BANNER_POS::TOP, 0}, {BANNER_POS::BOTTOM, 140}}))
        << "the banner stays at the bottom, where set-up made it";
    MaxSdk::Simulation().tablet = true;
    EXPECT_EQ(adapter->GetBannerOffset(), (Offsets{{BANNER_POS::TOP, 0}, {BANNER_POS::BOTTOM, 210}}));
    adapter->HideBanners();
    EXPECT_EQ(adapter->GetBannerOffset(), (Offsets{{BANNER_POS::TOP, 0}, {BANNER_POS::BOTTOM, 0}}));
}

TEST_F(AdsPlatformApplovinTest, AnEmptyBannerUnitIsNotReady) {
    // Ready() does not look at the banner, so set-up still completes without this id.
    adapter->_bannerUnitID.clear();
    InitAll();
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(adapter->IsBannerReady());
    adapter->ShowBanner(BANNER_TYPE::BANNER, BANNER_POS::BOTTOM, PLACE::Banner);
    EXPECT_TRUE(logs.Has(LogType::Warning, "ApplovinAdsPlatform ShowBanner _bannerUnitID is null"));
    EXPECT_FALSE(MaxSdk::Simulation().banner.shown);
}

TEST_F(AdsPlatformApplovinTest, RevenueZeroIsLoggedAndNotReported) {
    InitAll();
    ASSERT_TRUE(Ready());
    // A revenue of zero leaves only a log line. The 0.25 below is reported inside the callback
    // itself, as no frame is stepped before the check.
    MaxSdk::OnRewardedAdRevenuePaidEvent().Invoke("rewarded", {"rewarded", 0.0, "Net", "REWARDED", "Shop"});
    EXPECT_TRUE(logs.Has(LogType::Log,
                         "Applovin: OnAdRevenuePaidEvent : revenue:0 NetworkName:Net AdFormat:REWARDED Placement:Shop"));
    EXPECT_TRUE(analytics->revenues.empty());
    MaxSdk::OnInterstitialAdRevenuePaidEvent().Invoke("inter", {"inter", 0.25, "Net", "INTER", "LevelComplete"});
    ASSERT_EQ(analytics->revenues.size(), 1u) << "at once, not queued";
    EXPECT_EQ(analytics->revenues[0].currency, "USD");
    EXPECT_EQ(analytics->revenues[0].revenue, 0.25);
    EXPECT_EQ(analytics->revenues[0].placement, "LevelComplete");
}

TEST_F(AdsPlatformApplovinTest, AnEmptyKeyNeverStartsTheSdk) {
    // Cleared before InitAll, which must refuse to go on. Two seconds are well beyond the 0.3 s
    // that initialisation takes with a key.
    adapter->SDKKey.clear();
    InitAll();
    StepSeconds(2);
    EXPECT_TRUE(logs.Has(LogType::Error, "ApplovinAdsPlatform SDKKey must be setup!"));
    EXPECT_FALSE(MaxSdk::Simulation().initializeCalled);
    EXPECT_FALSE(adapter->isInitialized());
    EXPECT_FALSE(adapter->IsRewardedReady());
}

TEST_F(AdsPlatformApplovinTest, ARewardedShowQueuesTheRewardBeforeTheDismissal) {
    InitAll();
    ASSERT_TRUE(Ready());
    delivered.clear();
    // RewardCanceled stands for the dismissal here and follows even a rewarded show. The reward
    // has to come first, so that a listener can tell an earned show from an abandoned one.
    adapter->ShowRewarded(PLACE::Shop);
    ASSERT_TRUE(StepUntil([&] { return delivered.size() >= 4; }, 600));
    EXPECT_EQ(Names(), (std::vector<std::string>{"RewardCompleted", "RectChanged", "RewardCanceled", "RectChanged"}));
}

}  // namespace
