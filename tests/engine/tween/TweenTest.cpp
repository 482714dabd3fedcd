/*
 * Pins down how tweens behave over time: easing curves, loops, clocks, callbacks, killing, stale
 * handles, bad input and awaiting. The fixture tests build a tween, push the clock on by frames of
 * known length, then compare the written value, the callback counts and the captured log. Most of
 * them use linear easing, so the expected value is simply the elapsed share of the way. Callbacks
 * write to locals of the test by reference, so those locals must stay alive for as long as the
 * tween can still call back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // The transform belongs to its GameObject and the pointer is only borrowed, so it must not be
    // used after that object is destroyed.
    Transform* MakeTransform(const char* name = "target") { return GameObject::Create(name)->transform(); }
};

// Relies on the Ease values running without gaps from 0 to InOutBounce. A curve added behind
// InOutBounce is not covered until the loop's bound is moved.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.999f), 1.0f, 0.05f);  // no jump at the end
    }
}

TEST(Easing, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The numbers follow from the usual formulas. InSine at 0.5 is 1 - cos(45°) = 0.2928932, and
    // InOutSine at 0.25 is half of that. InOutQuad is 2 * 0.25² = 0.125 in its first half and 1 -
    // 2 * 0.25² = 0.875 in its second. OutBounce first touches 1 at 1 / 2.75, as 7.5625 / 2.75² =
    // 1, and InBounce mirrors it, so it touches 0 at 1 - 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InBounce, 1 - 1 / 2.75f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
    // The back curves overshoot: out-back above 1 near the end, in-back below 0 near the start.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), -0.05f);
}

// Thirty default frames make 0.5 s, which uses up the delay. The start value is read after the
// delay, so the way runs from 2 to 10 and its half is 2 + 8 * 0.5 = 6.
TEST_F(TweenTest, MoveReadsItsStartWhenItStartsAndEndsExactly) {
    Transform* t = MakeTransform();
    int completed = 0;
    Tween tween = Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completed;
    });
    t->SetPosition({2, 0, 0});  // moved before the tween starts: it starts from here
    StepFrames(30);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    StepFrames(30);  // half of the tween
    EXPECT_NEAR(t->position().x, 6.0f, 1e-3f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(t->position().x, 10.0f);
    // A finished tween gives up its place by itself, which is why its handle goes dead and the
    // active count returns to zero without a Kill.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// With no SetEase the half-way value is 1 - (1 - 0.5)² = 0.75; a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    float value = 0;
    Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; });
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

// Three tweens share one transform, each on its own property, and none disturbs the others. Half
// way, the local move stands at 2 of 4, the scale at 2 between 1 and 3, and the angle at 45 of 90.
TEST_F(TweenTest, TransformTweensWriteTheirProperty) {
    Transform* parent = MakeTransform("parent");
    parent->SetPosition({100, 0, 0});
    Transform* t = GameObject::Create("child", parent)->transform();
    Tweens::LocalMove(t, {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(t, {0, 0, 90}, 1.0f).SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 2, 0));
    // The parent's offset of 100 still counts in world space, so LocalMove wrote the local
    // position and not the world one.
    EXPECT_EQ(t->position(), Vector3(100, 2, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(t->localEulerAngles().z, 45.0f, 1e-3f);
    StepFrames(5, 0.1f);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 1e-3f);
}

// From 350 to 10 is 20 degrees forwards, so half way is 360, the same as 0. Blending the plain
// numbers would give 180. DeltaAngle compares the angles because the engine may report either 0 or
// 360.
TEST_F(TweenTest, RotationTakesTheShortestWay) {
    Transform* t = MakeTransform();
    t->SetEulerAngles({0, 0, 350});
    Tweens::Rotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    // Through 0, not back round through 180.
    EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, 0.0f), 0.0f, 1e-3f);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, 10.0f), 0.0f, 1e-3f);
}

// Two hops in one second last 0.5 s each, so a step of 0.125 s is a quarter of a hop. The height
// is a parabola, 4 * 2 * p * (1 - p): at p = 0.25 that is 1.5, and at p = 0.5 it is the full 2.
TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    Transform* t = MakeTransform();
    Tweens::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    std::vector<float> heights;
    for (int i = 0; i < 8; ++i) {
        Step(0.125f);
        heights.push_back(t->position().y);
    }
    EXPECT_NEAR(heights[0], 1.5f, 1e-4f);  // a quarter of the first hop
    EXPECT_NEAR(heights[1], 2.0f, 1e-4f);  // its top
    EXPECT_NEAR(heights[3], 0.0f, 1e-4f);  // down between the hops
    EXPECT_NEAR(heights[5], 2.0f, 1e-4f);  // top of the second
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
}

// Each 0.1 s frame covers a fifth of the 50 to count, so it adds 10. The setter runs once a frame
// and is not called with the start value 100.
TEST_F(TweenTest, IntTweenCountsInWholeNumbers) {
    std::vector<int> shown;
    Tweens::Int(100, 150, 0.5f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_EQ(shown, (std::vector<int>{110, 120, 130, 140, 150}));
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    std::vector<std::string> calls;
    Tweens::Float(0, 1, 0.2f, nullptr)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); });
    StepFrames(4, 0.1f);
    // Four frames give four updates. The first loop ends in the second frame, where the step is
    // reported before that frame's update. In the last frame the update comes first, then the
    // step, and complete closes the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "step", "update", "update", "update",
                                               "step", "complete"}));
}

TEST_F(TweenTest, YoyoAndRestartLoops) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;  // after all loops
        float afterOneAndAHalf;
    };
    // The scale runs from 1 to 2 in one second per loop. At 1.5 s a second loop is half done,
    // which reads 1.5 going back or starting over alike, while a single loop already rests at 2.
    // An even number of yoyo loops ends at the start value, an odd number at the end value.
    const Case cases[] = {
        {1, LoopType::Yoyo, 2.0f, 2.0f},
        {2, LoopType::Yoyo, 1.0f, 1.5f},
        {3, LoopType::Yoyo, 2.0f, 1.5f},
        {2, LoopType::Restart, 2.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + int(c.type));
        // Each case starts from an empty world, so the tween and object of the case before cannot
        // take part.
        Engine::Reset();
        Transform* t = MakeTransform();
        int steps = 0, completes = 0;
        Tweens::Scale(t, 2.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        StepFrames(15, 0.1f);
        EXPECT_NEAR(t->localScale().x, c.afterOneAndAHalf, 1e-4f);
        // Together with the 15 frames above this makes 3.5 s, past the end of the longest case of
        // three loops, so no tween is left to write to this pass's counters.
        StepFrames(20, 0.1f);
        EXPECT_NEAR(t->localScale().x, c.endValue, 1e-4f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

// Five loops of 0.01 s all fit into the one step of 0.2 s. The loop ends are reported one by one,
// not folded into one, and OnComplete still comes once.
TEST_F(TweenTest, OneLongFrameRunsEveryLoopEnd) {
    int steps = 0, completes = 0;
    float value = -1;
    Tweens::Float(0, 1, 0.01f, [&](float v) { value = v; })
        .SetLoops(5, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Step(0.2f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);  // an odd count of yoyo loops ends at the end value
}

TEST_F(TweenTest, EndlessLoopCompletesAtTheEndOfItsLoop) {
    float value = -1;
    int completes = 0;
    Tween tween = Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completes; });
    StepFrames(15, 0.1f);  // half way back in the second loop
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    // An endless tween has no last value to jump to, so completing it finishes the loop it is in
    // and then reports OnComplete.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.0f);  // the second loop of a yoyo ends at the start
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    bool called = false;
    Tweens::Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(
        0.5f, [&] { called = true; }, true);
    Time::timeScale = 0;
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    EXPECT_TRUE(called);
}

// Frame lengths are given in real time, so at half speed four frames of 0.1 s count as 0.2 s, just
// short of the delay of 0.25 s. The fifth frame reaches it.
TEST_F(TweenTest, ScaledTweensFollowTheTimeScale) {
    float value = 0;
    bool called = false;
    Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Tweens::DelayedCall(0.25f, [&] { called = true; });
    Time::timeScale = 0.5f;
    StepFrames(4, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_FALSE(called);
    Step(0.1f);
    EXPECT_TRUE(called);
}

// The frame tween moves with every step, the other only when a full 0.02 s has gathered. After
// 0.01 + 0.01 + 0.05 = 0.07 s three fixed steps have run, so it stands at 0.06 / 0.1 = 0.6, and
// the spare 0.01 s waits.
TEST_F(TweenTest, FixedStepTweensAdvanceByWholeFixedSteps) {
    float fixed = 0, frame = 0;
    Tweens::Float(0, 1, 0.1f, [&](float v) { fixed = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::FixedStep);
    Tweens::Float(0, 1, 0.1f, [&](float v) { frame = v; }).SetEase(Ease::Linear);
    Step(0.01f);  // no fixed step yet (0.02 each)
    EXPECT_FLOAT_EQ(fixed, 0.0f);
    EXPECT_NEAR(frame, 0.1f, 1e-4f);
    Step(0.01f);
    EXPECT_NEAR(fixed, 0.2f, 1e-4f);
    Step(0.05f);  // two more fixed steps
    EXPECT_NEAR(fixed, 0.6f, 1e-4f);
}

// A plain Kill leaves the value where it is and skips OnComplete; Kill(true) first jumps to the
// end value and calls it. The later frames show that neither tween comes back.
TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    int completes = 0;
    Tween ta = Tweens::Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Tween tb = Tweens::Move(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    StepFrames(5, 0.1f);
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a->position().x, 5.0f, 1e-4f);  // stays where it was
    EXPECT_FLOAT_EQ(b->position().x, 10.0f);
    EXPECT_EQ(completes, 1);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(a->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    int completes = 0;
    auto count = [&] { ++completes; };
    Tweens::Move(a, {1, 0, 0}, 1.0f).SetId("fly").OnComplete(count);
    Tweens::Scale(b, 2.0f, 1.0f).SetId("fly").OnComplete(count);
    Tweens::Float(0, 1, 1.0f, nullptr).SetId("other").OnComplete(count);
    Tweens::Scale(a, 2.0f, 1.0f).OnComplete(count);
    Step(0.1f);
    EXPECT_EQ(Tweens::Kill("fly"), 2);
    EXPECT_EQ(Tweens::Kill("fly"), 0);
    EXPECT_EQ(completes, 0);
    // Only the scale is left to match: the move of the same transform already went with the id
    // "fly".
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // "other"
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0);
}

// A tween is bound to its target, which is the transform for Move and whatever SetTarget names for
// a plain float. Once the target is gone the tween ends without OnComplete and without a log
// entry. The single update comes from the frame before the destruction.
TEST_F(TweenTest, TweenDiesQuietlyWithItsTarget) {
    GameObject* go = GameObject::Create("doomed");
    int completes = 0, updates = 0;
    Tween tween = Tweens::Move(go->transform(), {5, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    Tween owned = Tweens::Float(0, 1, 1.0f, nullptr).SetTarget(go).OnComplete([&] { ++completes; });
    Step(0.1f);
    DestroyImmediate(go);
    StepFrames(20, 0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
}

TEST_F(TweenTest, StaleHandlesAreQuietNoOps) {
    Tween tween = Tweens::Float(0, 1, 0.1f, nullptr);
    Step(0.2f);
    ASSERT_FALSE(tween.IsActive());
    // Its slot is reused by the next tween; the old handle must not reach it.
    float value = 0;
    Tween next = Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    tween.Kill();
    tween.Pause();
    // Setters on a dead handle still return something to chain on, so calling code needs no check
    // of its own.
    tween.SetLoops(3).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    StepFrames(5, 0.1f);
    // Any call that reached the new tween would show here: killed or paused it would still read 0,
    // and with InBack it would be below 0 at half time.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill(true);
    EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
}

// The 0.5 s spent paused is not caught up later: 0.2 s before and 0.3 s after the pause give 0.5.
TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float value = 0;
    Tween tween = Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    StepFrames(2, 0.1f);
    tween.Pause();
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// Without auto-kill a finished tween keeps its place, so its state can still be asked for. It then
// has to be killed by hand to free its handle.
TEST_F(TweenTest, KeptTweenStaysReadableAfterCompleting) {
    Tween tween = Tweens::Float(0, 1, 0.2f, nullptr).SetAutoKill(false);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillCreateAndReplace) {
    int second = 0, replaced = 0;
    // Declared before it is assigned because the callback captures it by reference and needs to
    // find the finished handle there when it runs.
    Tween self;
    self = Tweens::Float(0, 1, 1.0f, nullptr).OnUpdate([&] {
        self.Kill();  // itself, mid-update
        Tweens::DelayedCall(0, [&] { ++second; });
    });
    Tween other;
    // The callback goes on using its captures after replacing itself, so the tween must keep the
    // running function alive until it returns. The replacement is not called, because completion
    // has already been reported and Complete does not report it again.
    other = Tweens::Float(0, 1, 0.1f, nullptr).OnComplete([&] {
        other.OnComplete([&] { ++replaced; });  // replaces the running callback
        other.Complete();                       // already complete: nothing more
    });
    Step(0.1f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(second, 0);  // created during the pass: runs from the next one
    Step(0.1f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(replaced, 0);
}

// The exception is caught around the callback, so the value is still written and completion still
// follows. Two frames throw once each, hence two log entries.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0;
    int completes = 0;
    Tweens::Float(0, 1, 0.2f, [&](float v) {
        value = v;
    }).OnUpdate([] {
          throw std::runtime_error("boom");
      }).OnComplete([&] { ++completes; });
    StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(logs.Count(LogType::Exception, "Exception in tween OnUpdate: boom"), 2);
}

TEST_F(TweenTest, BadInputLogsAndFallsBack) {
    // A null target gives a dead handle rather than a crash, and the chained SetEase is then a
    // quiet no-op.
    Tween none = Tweens::Move(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::OutBack);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(logs.Has(LogType::Error, "Tweens.Move: target is null"));

    Transform* t = MakeTransform();
    Tweens::Move(t, {3, 0, 0}, -1.0f);  // reads as no length: ends at the first step
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "Tweens.Move: -1"));
    Step();
    EXPECT_FLOAT_EQ(t->position().x, 3.0f);

    int calls = 0;
    Tweens::Float(0, 1, 0, nullptr).SetLoops(-1).OnStepComplete([&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 1);  // no endless loop in one frame
    EXPECT_TRUE(
        logs.Has(LogType::Warning, "Tween: a tween of no length cannot loop for ever; it plays once"));
}

// Awaiting yields true when the tween completed and false when it was killed. The handle is taken
// by value, so the coroutine keeps its own copy across the suspension; the vector is only pointed
// to and must outlive the routine.
Task<void> AwaitTween(Tween tween, std::vector<std::string>* out) {
    bool completed = co_await tween.AsTask();
    out->push_back(completed ? "completed" : "killed");
}

// RunTask runs a routine up to its first wait, so the one with the dead handle reports before any
// frame is stepped. The others report as their tweens end, whichever was started first.
TEST_F(TweenTest, RoutinesAwaitTweens) {
    std::vector<std::string> results;
    Tween finishing = Tweens::Float(0, 1, 0.2f, nullptr);
    Tween killed = Tweens::Float(0, 1, 1.0f, nullptr);
    RunTask(AwaitTween(finishing, &results));
    RunTask(AwaitTween(killed, &results));
    RunTask(AwaitTween(Tween(), &results));  // a dead handle is already over
    EXPECT_EQ(results, (std::vector<std::string>{"killed"}));
    StepFrames(3, 0.1f);
    EXPECT_EQ(results, (std::vector<std::string>{"killed", "completed"}));
    killed.Kill();
    Step(0.1f);
    EXPECT_EQ(results, (std::vector<std::string>{"killed", "completed", "killed"}));
}

// Reset drops the tweens without completing them, and a handle kept from before must read as dead.
// A tween made afterwards has to advance in its very first frame.
TEST_F(TweenTest, ResetDropsEveryTweenAndKeepsHandlesDead) {
    Tween tween = Tweens::Float(0, 1, 1.0f, [](float) { FAIL(); }).SetDelay(0.5f);
    Engine::Reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    float value = 0;
    Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Step(0.1f);  // the clock is hooked again after the reset
    EXPECT_NEAR(value, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace Engine
