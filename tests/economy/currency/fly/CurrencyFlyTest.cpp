// The reward fly: icon counts and the sum, the flight's shape and timings, end points per
// currency, a failing icon; the simple jump flight.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "economy/currency/fly/CurrencyFly.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/economy/currency/CurrencyFixture.h"
#include "ui/widgets/UniversalText.h"

using namespace CurrencyTest;
using Engine::LogType;
using Engine::Vector3;
using Tavrick::Currency::CurrencyFly;
using Tavrick::Currency::CurrencyReward;

namespace {

/// Where each holder was when it went.
std::vector<Vector3>& Landings() {
    // One list for the whole process, since each probe writes to it while its object goes away. It
    // outlives a test, so SetUp empties it.
    static std::vector<Vector3> landings;
    return landings;
}
// Sits on the holder prefab. A holder is destroyed where its flight ends, so its position in
// OnDestroy is the landing point.
class LandingProbe : public Engine::Behaviour {
protected:
    void OnDestroy() override { Landings().push_back(transform()->position()); }
};

class CurrencyFlyTest : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        Landings().clear();
        wallet = MakeWallet();
        Engine::Addressables::RegisterPrefab("Currency/Coins", [](Engine::GameObject&) {});
        Engine::Addressables::RegisterPrefab("Currency/Vip", [](Engine::GameObject&) {});
        holder = std::make_unique<Engine::Prefab>("Holder", [](Engine::GameObject& root) {
            root.AddComponent<LandingProbe>();
        });
        Engine::BuildScope build;
        Engine::GameObject* go = Engine::GameObject::Create("CurrencyFly");
        fly = go->AddComponent<CurrencyFly>();
        fly->_currencyFlyPrefab = holder.get();
        fly->_currencyFlyContainer = Engine::GameObject::Create("Container", go->transform())->transform();
        Engine::GameObject* end = Engine::GameObject::Create("End", go->transform());
        // Away from the start at 0 and the centre at height 5 that the tests use, so a landing
        // here cannot be mistaken for a flight cut short.
        end->transform()->SetPosition({0, 10, 0});
        fly->_rewardFlyEndPoint = end->transform();
        Engine::GameObject* sum = Engine::GameObject::Create<Engine::RectTransform>("Sum", go->transform());
        fly->_rewardSum = sum;
        sum->AddComponent<Engine::Text>();
        fly->_rewardSumCountText = sum->AddComponent<Tavrick::UI::UniversalText>();
        fly->_rewardSumIconContainer = Engine::GameObject::Create<Engine::RectTransform>("Icon", sum->transform())->transform();
    }
    void TearDown() override {
        Engine::Addressables::Unregister("Currency/Coins");
        Engine::Addressables::Unregister("Currency/Vip");
        WalletFixture::TearDown();
    }
    int Holders() const { return fly->_currencyFlyContainer->childCount(); }

    CurrencyService* wallet = nullptr;
    std::unique_ptr<Engine::Prefab> holder;
    CurrencyFly* fly = nullptr;
};

TEST_F(CurrencyFlyTest, CountsGiveOneToThirtyTwoIconsAndTheFullSum) {
    Step();  // the first frame hides the sum
    EXPECT_FALSE(fly->_rewardSum->activeSelf());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<CurrencyFly>(), fly);
    struct Case {
        int count;
        int icons;
    };
    // A count of 0 still sends one icon, 10 sends one per unit, and 100 stops at 32 icons while
    // the sum text still reads +100.
    for (Case c : {Case{0, 1}, Case{10, 10}, Case{100, 32}}) {
        SCOPED_TRACE(c.count);
        int started = 0, away = 0, ended = 0, most = 0;
        // Declared after the counters, so it goes before them at the end of each pass and no
        // subscription is left with a dead reference.
        Engine::SubscriptionSet subs;
        subs += fly->RewardFlyStartEvent().Subscribe([&] { ++started; });
        subs += fly->RewardFlyAwayEvent().Subscribe([&] { ++away; });
        subs += fly->RewardFlyEndEvent().Subscribe([&] { ++ended; });
        Landings().clear();
        fly->FlyReward(CurrencyReward("Coins", c.count), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 2.0f);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(Holders(), 1);  // the first holder is made during the call
        // The condition also samples the holder count each time it is asked, to catch the peak at
        // which all icons are in the air together.
        ASSERT_TRUE(StepUntil([&] {
            most = std::max(most, Holders());
            return ended == 1;
        }, 1200));
        EXPECT_EQ(away, 1);
        EXPECT_EQ(most, c.icons);
        EXPECT_EQ(fly->_rewardSumCountText->text(), "+" + std::to_string(c.count));
        EXPECT_TRUE(fly->_rewardSum->activeSelf());
        EXPECT_EQ(fly->_rewardSumIconContainer->childCount(), 1);  // the previous sum icon went
        ASSERT_TRUE(StepUntil([&] { return Holders() == 0; }));
        EXPECT_EQ(static_cast<int>(Landings().size()), c.icons);
        for (const Vector3& at : Landings()) EXPECT_NEAR((at - Vector3{0, 10, 0}).magnitude(), 0.0f, 1e-3f);
    }
}

TEST_F(CurrencyFlyTest, TheFlightsShapeFollowsTheCountTheTimeAndTheCamera) {
    // A flight of 2 s has phases of 2 / 3 = 0.6667 s. The offset grows with the root of the icon
    // count, sqrt(10) * 0.5 = 1.58 at camera size 7, and in proportion to the camera size, so 14
    // gives 3.16.
    auto plan = CurrencyFly::PlanRewardFlight(10, 2.0f, 7.0f);
    EXPECT_EQ(plan.icons, 10);
    EXPECT_NEAR(plan.phase, 0.6667f, 1e-4f);
    EXPECT_NEAR(plan.iconDelay, 0.0333f, 1e-4f);
    EXPECT_NEAR(plan.maxOffset, std::sqrt(10.0f) * 0.5f, 1e-5f);
    EXPECT_NEAR(CurrencyFly::PlanRewardFlight(10, 2.0f, 14.0f).maxOffset, 2 * plan.maxOffset, 1e-5f);
    // 40 is cut to 32 icons before the root is taken: sqrt(32) * 0.5 = 2.83.
    EXPECT_NEAR(CurrencyFly::PlanRewardFlight(40, 2.0f, 7.0f).maxOffset, std::sqrt(32.0f) * 0.5f, 1e-5f);

    // One icon's road with flyTime 2 and count 10: gathered at double size around the centre
    // after about 0.633 s, still there at 1.3 s, at the end point after about 1.97 s.
    Engine::GameObject* cameraGo = Engine::GameObject::Create("Camera");
    // The size of 7 set below is the one given to the plan above, so plan.maxOffset holds for this
    // flight too.
    cameraGo->tag = "MainCamera";
    cameraGo->AddComponent<Engine::Camera>()->orthographicSize = 7.0f;
    Step();
    fly->FlyReward(CurrencyReward("Coins", 10), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 2.0f);
    // A checked reference, because the holder is destroyed in the middle of the test; it then
    // tests false, which the code below relies on.
    Engine::Ref<Engine::Transform> first = fly->_currencyFlyContainer->GetChild(0);
    StepSeconds(0.72);  // its icon's load frame, then the gathering
    ASSERT_TRUE(first);
    // The offset is limited per axis, so the farthest corner lies 1.58 * sqrt(2) = 2.24 from the
    // centre.
    EXPECT_LE((first->position() - Vector3{0, 5, 0}).magnitude(), plan.maxOffset * std::sqrt(2.0f) + 1e-3f);
    EXPECT_NEAR(first->localScale().x, 2.0f, 1e-4f);
    Vector3 gathered = first->position();
    StepSeconds(0.6);
    EXPECT_NEAR((first->position() - gathered).magnitude(), 0.0f, 1e-4f);
    // 0.72 + 0.6 + 0.75 = 2.07 s since the call, past the 1.97 s at which the icon lands.
    StepSeconds(0.75);
    EXPECT_FALSE(first);
    ASSERT_FALSE(Landings().empty());
    EXPECT_NEAR((Landings()[0] - Vector3{0, 10, 0}).magnitude(), 0.0f, 1e-3f);
}

TEST_F(CurrencyFlyTest, ACustomEndPointTakesItsCurrencyOnly) {
    Engine::GameObject* coinsEnd = Engine::GameObject::Create("CoinsEnd");
    coinsEnd->transform()->SetPosition({7, 7, 0});
    // Added for Coins alone; Vip has no entry and must fall back to _rewardFlyEndPoint.
    fly->_customRewardFlyEndPoints.push_back({CURRENCY::Coins, coinsEnd->transform()});
    Step();
    fly->FlyReward(CurrencyReward("Coins", 1), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 0.6f);
    fly->FlyReward(CurrencyReward("Vip", 1), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 0.6f);
    // Both flights last equally long and Coins started first, so index 0 is the Coins landing.
    ASSERT_TRUE(StepUntil([&] { return Landings().size() == 2; }));
    EXPECT_NEAR((Landings()[0] - Vector3{7, 7, 0}).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((Landings()[1] - Vector3{0, 10, 0}).magnitude(), 0.0f, 1e-3f);
}

TEST_F(CurrencyFlyTest, AFailingIconLeavesAnEmptyHolderFlying) {
    // A failed load must not stall the flight: both holders still fly and land, the end event
    // still comes, and no load handle stays active.
    Engine::Addressables::SetFailing("Currency/Coins");
    Step();
    int ended = 0;
    auto sub = fly->RewardFlyEndEvent().Subscribe([&] { ++ended; });
    fly->FlyReward(CurrencyReward("Coins", 2), {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, 0.6f);
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }));
    EXPECT_TRUE(logs.Has(LogType::Error, "FlyRewardCoroutine : currencyAddress load failed : address = Currency/Coins"));
    ASSERT_TRUE(StepUntil([&] { return Landings().size() == 2; }));
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 0);
}

TEST_F(CurrencyFlyTest, SimpleFlightsJumpEachIconAndCallBackPerIcon) {
    Step();
    int landed = 0;
    fly->FlyCurrency(CURRENCY::Coins, 3, {0, 0, 0}, {4, 0, 0}, 0.5f, [&] { ++landed; });
    // The overload by name, with a null callback: its 2 icons must fly without calling anything,
    // so landed stops at 3 while the landings reach 3 + 2 = 5.
    fly->FlyCurrency(std::string("Vip"), 2, {0, 0, 0}, {4, 0, 0}, 0.5f, nullptr);
    ASSERT_TRUE(StepUntil([&] { return landed == 3 && Landings().size() == 5; }));
    for (const Vector3& at : Landings()) EXPECT_NEAR((at - Vector3{4, 0, 0}).magnitude(), 0.0f, 1e-3f);
    // A probe reports from within OnDestroy, so the container is read one step later, when the
    // holders have left it.
    Step();
    EXPECT_EQ(Holders(), 0);
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 0);
}

}  // namespace
