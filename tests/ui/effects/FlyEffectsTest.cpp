// The fly-element effects of both families and the landing-scale receiver.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/UiFixture.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiPrefabs.h"

using namespace UiTest;
using namespace Tavrick::Effects::FlyUIElements;
using Tavrick::Effects::FlyCoins::FlyUIElementLinearCurvedEffect;

namespace {

// Sits on the flight's target and records the landing messages sent there, which are separate from
// the events raised by the effect itself.
struct Receiver : Engine::Behaviour, Messages::IElementsFlyCompleteMessage {
    void ElementFlyComplete(int current, int total) override { got.emplace_back(current, total); }
    std::vector<std::pair<int, int>> got;
};

class FlyEffectsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        coin = Tavrick::UI::MakeUiPrefab("Coin", [](Engine::GameObject&) {});
        start = UiChildWith("Start")->transform();
        target = UiChildWith("Target");
        receiver = target->AddComponent<Receiver>();
    }

    /// An effect on a root canvas of its own, aimed from `start` to the target.
    template <class T>
    T* Effect(float duration = 0.5f, float multiplier = 1.0f) {
        // The scope stays open until the function returns, so start, target, prefab and timings
        // are all set before it closes.
        Engine::BuildScope build;
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Effect");
        go->AddComponent<Engine::Canvas>();
        T* effect = go->template AddComponent<T>();
        // The two families keep their settings in different places and name the target differently
        // (flyTarget, endTarget). The branch has to be constexpr, as the one not taken would not
        // compile for T.
        if constexpr (std::is_base_of_v<FlyUIElementLinearEffect, T>) {
            auto& p = effect->FlyParameters();
            p.startTarget = start;
            p.flyTarget = target->transform();
            p.flyElementPrefab = coin.get();
            p.duration = duration;
            p.elementInsertTimeMultipler = multiplier;
        } else {
            effect->_defaultParams.startTarget = start;
            effect->_defaultParams.endTarget = target->transform();
            effect->_defaultParams.flyElementPrefab = coin.get();
            effect->_defaultParams.duration = duration;
            effect->_defaultParams.elementInsertTimeMultipler = multiplier;
        }
        return effect;
    }

    std::unique_ptr<Engine::Prefab> coin;
    Engine::Transform* start = nullptr;
    Engine::GameObject* target = nullptr;
    Receiver* receiver = nullptr;
};

// With a duration of 0.5 s and a multiplier of 1, four elements start 0.25 s apart. The last
// leaves at 0.75 s and lands 0.5 s later, so the flight ends at 1.25 s. Times are compared with
// the first start rather than with the call, and the tolerance of 0.011 is just over one 0.01 s
// frame.
TEST_F(FlyEffectsTest, LinearFlightSpreadsTheStartsAndReportsEachLanding) {
    auto* effect = Effect<FlyUIElementLinearEffect>();
    Step();
    std::vector<double> starts;
    std::vector<std::pair<int, int>> landed;
    double end = -1, t0 = Engine::Time::time;
    Engine::SubscriptionSet subs;
    subs += effect->OnFlyElementStart.Subscribe([&](int, int) { starts.push_back(Engine::Time::time - t0); });
    subs += effect->OnElementFlyComplete.Subscribe([&](int c, int n) { landed.emplace_back(c, n); });
    subs += effect->OnFlyTweenComplete.Subscribe([&] { end = Engine::Time::time - t0; });
    effect->StartFly(4, false);
    EXPECT_TRUE(effect->IsFlying());
    effect->StartFly(9, false);  // ignored while flying
    StepFrames(200, 0.01f);
    ASSERT_EQ(starts.size(), 4u);
    const double expected[] = {0, 0.25, 0.5, 0.75};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(starts[static_cast<size_t>(i)] - starts[0], expected[i], 0.011);
    EXPECT_NEAR(end - starts[0], 1.25, 0.011);
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    // The same four landings are numbered from 0 in the effect's event and from 1 in the message
    // to the target. Code that listens to both must not mix the two.
    EXPECT_EQ(receiver->got, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_FALSE(effect->IsFlying());
    EXPECT_EQ(effect->PooledCount(), 4);
    effect->StartFly(3, false);  // reuses the pooled elements
    // Elements are taken from the pool within the call: three of the four are gone before any
    // frame has run.
    EXPECT_EQ(effect->PooledCount(), 1);
}

// A maximum of 0 means the default cap, so 80 requested elements become 50, while a maximum of 10
// gives 10. A count of 0 or -3 flies nothing but still raises the completion event once, so a
// caller waiting for it is not left hanging.
TEST_F(FlyEffectsTest, CountsAreCappedAndEmptyFlightsCompleteAtOnce) {
    struct Case {
        int maxElements, count, flown;
    };
    for (const Case& c : {Case{0, 80, 50}, Case{10, 80, 10}, Case{0, 0, 0}, Case{0, -3, 0}}) {
        SCOPED_TRACE(c.count);
        auto* effect = Effect<FlyUIElementLinearEffect>(0.1f, 0.1f);
        // The maximum is a constructor argument, so the whole parameter object is replaced. That
        // discards what Effect() had set, and the targets, prefab and duration have to be filled
        // in again.
        effect->FlyParameters() = Game::Effects::FlyCoins::FlyTweenParameters(c.maxElements);
        effect->FlyParameters().startTarget = start;
        effect->FlyParameters().flyTarget = target->transform();
        effect->FlyParameters().flyElementPrefab = coin.get();
        effect->FlyParameters().duration = 0.1f;
        Step();
        int landed = 0, completed = 0;
        Engine::Subscription a = effect->OnElementFlyComplete.Subscribe([&](int, int) { ++landed; });
        Engine::Subscription b = effect->OnFlyTweenComplete.Subscribe([&] { ++completed; });
        effect->StartFly(c.count, false);
        StepSeconds(0.5);
        EXPECT_EQ(landed, c.flown);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(effect->IsFlying());
    }
}

TEST_F(FlyEffectsTest, EveryFamilyCompletesAnEmptyFlight) {
    Step();
    // One effect of each kind from both families. The common base is enough to subscribe to the
    // completion event, but not to start a flight.
    std::vector<FlyElementsCore*> effects = {Effect<FlyUIElementLinearEffect>(), Effect<FlyUIElementLinearScaledEffect>(),
                                             Effect<FlyUIElementLinearCurvedEffect>(), Effect<FlyUIElementFromCircleEffect>(),
                                             Effect<FlyLinearEffect>(), Effect<Components::FlyUIElements::Effects::FlyLinearCurvedEffect>(),
                                             Effect<FlyFromCircleEffect>()};
    Step();
    int completed = 0;
    Engine::SubscriptionSet subs;
    for (auto* e : effects) subs += e->OnFlyTweenComplete.Subscribe([&] { ++completed; });
    for (auto* e : effects) {
        // StartFly is reached through one of two bases, so an effect added to the list must derive
        // from one of them.
        if (auto* a = dynamic_cast<FlyUIElementLinearEffect*>(e)) a->StartFly(0, false);
        else dynamic_cast<BaseFlyUIElementEffect*>(e)->StartFly(0, false);
    }
    StepFrames(3);
    EXPECT_EQ(completed, 7);
}

TEST_F(FlyEffectsTest, CurveAndCircleGeometry) {
    // The expected point is half the difference between the ends, (600 / 2, 1300 / 2) = (300,
    // 650), plus the offsets 20 and 0. It is not the midpoint, which would be (0, 150).
    Engine::Vector3 c = FlyElementsCore::CurveControlPoint({-300, -500, 0}, {300, 800, 0}, 20, 0);
    EXPECT_EQ(c, Engine::Vector3(320, 650, 0));
    // The step is cut to whole degrees: 360 / 7 = 51.4 becomes 51. A count of 0 gives 0 instead of
    // a division by zero.
    EXPECT_EQ(FlyElementsCore::CircleAngleStep(7), 51);
    EXPECT_EQ(FlyElementsCore::CircleAngleStep(4), 90);
    EXPECT_EQ(FlyElementsCore::CircleAngleStep(0), 0);
}

TEST_F(FlyEffectsTest, CircleFlightBurstsThenLandsEveryElement) {
    auto* effect = Effect<FlyUIElementFromCircleEffect>(0.2f, 0.2f);
    Step();
    int landed = 0;
    bool done = false;
    Engine::SubscriptionSet subs;
    subs += effect->OnElementFlyComplete.Subscribe([&](int, int n) {
        // The total passed with each landing stays the full count of the flight, however many
        // elements are still in the air.
        EXPECT_EQ(n, 7);
        ++landed;
    });
    subs += effect->OnFlyTweenComplete.Subscribe([&] { done = true; });
    effect->StartFly(7, false);
    StepSeconds(1);
    EXPECT_EQ(landed, 7);
    EXPECT_TRUE(done);
}

// Two effects from different families fly at once, and one is cleared at 0.3 s of a 1 s flight.
// Clearing must stop only that effect's own tweens, must not report its flight as complete, and
// must reset its flying state so that it can start again.
TEST_F(FlyEffectsTest, ClearingOneEffectLeavesTheOthersFlying) {
    auto* one = Effect<FlyUIElementLinearEffect>(1.0f, 0.5f);
    auto* other = Effect<FlyLinearEffect>(1.0f, 0.5f);
    Step();
    int otherDone = 0, oneDone = 0;
    Engine::Subscription a = other->OnFlyTweenComplete.Subscribe([&] { ++otherDone; });
    Engine::Subscription b = one->OnFlyTweenComplete.Subscribe([&] { ++oneDone; });
    one->StartFly(5, false);
    other->StartFly(5, false);
    StepSeconds(0.3);
    one->ClearPool();
    EXPECT_FALSE(one->IsFlying());
    StepSeconds(2);
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(oneDone, 0);
    one->StartFly(2, false);  // not stuck flying after the clear
    StepSeconds(2);
    EXPECT_EQ(oneDone, 1);
}

TEST_F(FlyEffectsTest, WithoutPoolingLandedElementsGoASecondLater) {
    // A multiplier of 0 leaves no gap between the starts, so both elements have landed well before
    // 0.3 s.
    auto* effect = Effect<FlyLinearEffect>(0.1f, 0.0f);
    effect->_defaultParams.usePooling = false;
    Step();
    effect->StartFly(2, false);
    StepSeconds(0.3);
    Engine::GameObject* go = effect->gameObject();
    // Landed elements are switched off at once but stay children for another second. They land at
    // about 0.1 s and are due to go at about 1.1 s; the second check comes at 1.4 s.
    ASSERT_EQ(go->Children().size(), 2u);
    EXPECT_FALSE(go->Children()[0]->activeSelf());
    StepSeconds(1.1);
    EXPECT_TRUE(go->Children().empty());
    EXPECT_EQ(effect->PooledCount(), 0);
}

TEST_F(FlyEffectsTest, LandingScaleBouncesAndSettles) {
    auto* bounce = target->AddComponent<FlyElementCompleteScaleEffect>();
    int drops = 0;
    Engine::Subscription s = bounce->OnFlyElementDropComplete.Subscribe([&] { ++drops; });
    bounce->ElementFlyComplete(1, 3);
    // The scale jumps up within the call, before any frame has run.
    EXPECT_EQ(target->transform()->localScale(), Engine::Vector3(1.4f, 1.4f, 1.4f));
    StepFrames(10);
    // The drop event is raised once per frame while the scale comes down: ten frames, ten events.
    // The eleventh frame sets the scale back to exactly 1 and adds no event.
    EXPECT_EQ(drops, 10);
    StepFrames(1);
    EXPECT_EQ(target->transform()->localScale(), Engine::Vector3(1, 1, 1));
    bounce->ElementFlyComplete(2, 3);  // picked up on the next frame, raised from the one after
    StepFrames(2);
    EXPECT_EQ(drops, 11);
    bounce->ElementFlyComplete(3, 3);  // the last one stops the bounce
    EXPECT_EQ(target->transform()->localScale(), Engine::Vector3(1, 1, 1));
    // Twelve frames are more than a whole bounce takes, so a bounce still running would show up in
    // the count.
    StepFrames(12);
    EXPECT_EQ(drops, 11);
}

}  // namespace
