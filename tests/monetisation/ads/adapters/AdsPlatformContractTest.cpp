/*
 * Runs one set of expectations against three adapters through the IAdsPlatform interface. SetUp
 * attaches counters to the show, closing and reward events; a test then calls Init, starts a show
 * and compares the counts. The rules are that a show closes exactly once, even when it finds no
 * advertisement, and that no show notification comes after the call has returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "monetisation/ads/adapters/AdsPlatformAdmob.h"
#include "monetisation/ads/adapters/AdsPlatformVungle.h"
#include "tests/monetisation/ads/AdsFixture.h"

using namespace AdsTest;

namespace {

// What the ads service relies on from every adapter, run against each of them.
template <class T>
class AdsPlatformContractTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        component = Engine::GameObject::Create("Adapter")->AddComponent<T>();
        // Compiled only for the Applovin adapter, so the other adapters need not have these
        // fields.
        if constexpr (std::is_same_v<T, AdsPlatformApplovin>) {
            component->SDKKey = kSdkKey;
            component->_interstitialUnitID = "inter";
            component->_rewardedUnitID = "rewarded";
            component->_bannerUnitID = "banner";
            component->_appOpenUnitID = "appopen";
        }
        adapter = component;
        auto count = [](int& n) { return [&n] { ++n; }; };
        subs += adapter->RewardStarted().Subscribe(count(started[0]));
        subs += adapter->InterstitialShowed().Subscribe(count(started[1]));
        subs += adapter->AppOpenShowed().Subscribe(count(started[2]));
        // A rewarded show ends with its dismissal or its failed display; a reward may come before.
        subs += adapter->RewardCompleted().Subscribe(count(rewards));
        for (auto* e : {&adapter->RewardCanceled(), &adapter->RewardErrorShowed()})
            subs += e->Subscribe([this] { ++closing[0]; });
        subs += adapter->InterstitialClosed().Subscribe(count(closing[1]));
        subs += adapter->AppOpenClosed().Subscribe(count(closing[2]));
    }
    // Does not check that the adapter became ready, since the test without a network uses it too.
    void Init() {
        adapter->Init(true, true, true, BANNER_POS::BOTTOM, true);
        StepSeconds(3);
    }
    T* component = nullptr;
    IAdsPlatform* adapter = nullptr;
    Engine::SubscriptionSet subs;
    // Index 0 is rewarded, 1 interstitial and 2 app-open, here and in `closing`; the show test
    // uses the same numbers as its `kind`.
    int started[3] = {0, 0, 0};
    int closing[3] = {0, 0, 0};
    int rewards = 0;
};

using Adapters = ::testing::Types<AdsPlatformApplovin, AdsPlatformAdmob, AdsPlatformVungle>;
TYPED_TEST_SUITE(AdsPlatformContractTest, Adapters);

TYPED_TEST(AdsPlatformContractTest, ShowNotificationsComeInsideTheCallAndEveryShowEndsOnce) {
    // Members need `this->` in these tests because they live in a base class that depends on the
    // type parameter.
    this->Init();
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        if (kind == 0) this->adapter->ShowRewarded(PLACE::Shop);
        if (kind == 1) this->adapter->ShowInterstitial(PLACE::LevelComplete);
        if (kind == 2) this->adapter->ShowAppOpen(PLACE::Expand);
        // Read after the call has returned and before a frame is stepped. The value itself is not
        // checked, only that it does not grow afterwards.
        const int startedInside = this->started[kind];
        this->StepSeconds(6);
        EXPECT_EQ(this->started[kind], startedInside) << "no show notification after the call";
        EXPECT_EQ(this->closing[kind], 1);
    }
    if constexpr (std::is_same_v<TypeParam, AdsPlatformApplovin>) {
        EXPECT_EQ(this->rewards, 1);
    } else {
        EXPECT_EQ(this->rewards, 0) << "a stand-by adapter never grants a reward";
    }
}

TYPED_TEST(AdsPlatformContractTest, ReadinessIsFalseWithoutANetwork) {
    // Set before Init, so that initialisation never completes. No frame is stepped after
    // ShowRewarded below, so its closing event must come inside the call.
    MaxSdk::Simulation().neverInitialises = true;
    this->Init();
    EXPECT_FALSE(this->adapter->isInitialized());
    EXPECT_FALSE(this->adapter->IsInterstitialReady());
    EXPECT_FALSE(this->adapter->IsRewardedReady());
    EXPECT_FALSE(this->adapter->IsAppOpenAdAvailable());
    this->adapter->ShowRewarded(PLACE::Shop);
    EXPECT_EQ(this->started[0], 0);
    EXPECT_EQ(this->closing[0], 1) << "a show that finds nothing ends at once";
}

TYPED_TEST(AdsPlatformContractTest, PlatformNames) {
    const std::string name = this->adapter->PlatformName();
    EXPECT_TRUE(name == "Applovin" || name == "Admob" || name == "Vungle") << name;
}

}  // namespace
