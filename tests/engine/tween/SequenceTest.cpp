/*
 * Checks sequences: timelines that hold tweens, intervals, callbacks and other sequences, and play
 * them as one. A test builds the timeline through chained calls, steps simulated time by known
 * amounts and compares the results with values worked out by hand. Linear eases keep these sums
 * simple, since progress then equals the share of the duration that has passed. Callbacks write to
 * counters or lists, which show how often and in what order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class SequenceTest : public EngineTest {
protected:
    // A linear value tween that writes into `out`.
    static Tween Linear(float& out, float duration) {
        // The value runs from 0 to 1, so out reads as the fraction done. The setter keeps a
        // reference to out, so that float must outlive the tween.
        return Tweens::Float(0, 1, duration, [&out](float v) { out = v; }).SetEase(Ease::Linear);
    }
    Transform* MakeTransform(const char* name = "target") { return GameObject::Create(name)->transform(); }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceChildren) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence()
                       .Append(Linear(a, 1.0f))        // 0 .. 1
                       .Append(Linear(b, 0.5f))        // 1 .. 1.5
                       .Join(Linear(c, 2.0f))          // 1 .. 3
                       .Insert(0.2f, Linear(d, 0.5f))  // 0.2 .. 0.7
                       .AppendInterval(1.0f)           // to 4
                       .AppendCallback([&] { calls.push_back("end"); })
                       .InsertCallback(0.5f, [&] { calls.push_back("half"); })
                       .OnComplete([&] { calls.push_back("complete"); });
    // AppendInterval starts from the end of the whole timeline, which the joined tween has pushed
    // to 3, not from the end of b at 1.5.
    EXPECT_FLOAT_EQ(seq.Duration(), 4.0f);
    StepFrames(12, 0.1f);  // 1.2 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    EXPECT_NEAR(c, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    StepFrames(18, 0.1f);  // 3.0 s: the children are done, the interval is not
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_TRUE(seq.IsPlaying());
    StepFrames(9, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    Step(0.1f);  // 4.0 s
    // A callback placed at the very end runs before OnComplete. half came first although it was
    // added after end, since order follows the timeline.
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LaterMovesStartWhereEarlierOnesEnded) {
    Transform* t = MakeTransform();
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                       .Append(Tweens::LocalMove(t, {1, 2, 0}, 0.5f).SetEase(Ease::Linear))
                       .Append(Tweens::LocalMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear));
    Step(0.3f);
    Step(0.3f);  // one frame crosses from the first move into the second
    // Of the 0.6 s, 0.1 fall in the second move: 2 * 0.1 / 0.5 = 0.4 in y. x is 1 because the
    // first move is finished before the second takes its start from the transform.
    EXPECT_EQ(t->localPosition(), Vector3(1, 0.4f, 0));
    seq.Complete();
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    Transform* t = MakeTransform();
    // Two even segments of 0.4 s under one in-out-quad curve, as a flight path is eased whole.
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.4f).SetEase(Ease::Linear))
                       .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.4f).SetEase(Ease::Linear))
                       .SetEase(Ease::InOutQuad);
    StepFrames(2, 0.1f);  // inner time 0.8 * 0.125 = 0.1
    // A quarter of the way through, the curve gives 2 * 0.25 * 0.25 = 0.125 of the 0.8 s. That 0.1
    // s is a quarter of the first 0.4 s move, hence x 0.25.
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-4f);
    StepFrames(2, 0.1f);  // half way in time is half way along
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Transform* t = MakeTransform();
    int first = 0, last = 0, steps = 0, nested = 0;
    Sequence inner = Tweens::NewSequence().InsertCallback(0.1f, [&] { ++nested; }).AppendInterval(0.2f);
    Tweens::NewSequence()
        .AppendCallback([&] { ++first; })
        .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(inner)
        .AppendCallback([&] { ++last; })
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    StepFrames(7, 0.1f);  // 0.2 s into the second loop: the move started over
    // 0.7 s is 0.2 s into the second 0.5 s loop, and 0.2 / 0.5 = 0.4. The move must reuse its
    // first start of 0: reading it afresh would find x at 1 and leave nothing to move.
    EXPECT_NEAR(t->localPosition().x, 0.4f, 1e-4f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 1);
    StepFrames(3, 0.1f);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(nested, 2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(SequenceTest, YoyoPlaysChildrenBackAndCallbacksOnlyForward) {
    Transform* t = MakeTransform();
    int calls = 0, steps = 0, completes = 0;
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 3.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    StepFrames(10, 0.1f);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    StepFrames(3, 0.1f);  // 0.3 s back: the scale is half undone
    // 0.3 s back from the end is 0.7 s on the timeline, 0.2 s into the scale: 1 + 2 * 0.2 / 0.5 =
    // 1.8. The move, which ends at 0.5 s, has not been reached, so x is still 2.
    EXPECT_EQ(t->localScale(), Vector3(1.8f, 1.8f, 1.8f));
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    StepFrames(7, 0.1f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    // The way back also crosses 0.25 s, but it does not fire the callback. Each pass counts as a
    // step, while completion comes once after both.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, KillByIdStopsEverySequenceOfThatIdSilently) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    int completes = 0, landings = 0;
    for (Transform* t : {a, b}) {
        Tweens::NewSequence()
            .SetId("flyelements_main")
            .Insert(0.0f, Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
                ++landings;
            }))
            .OnComplete([&] { ++completes; });
    }
    StepFrames(5, 0.1f);
    // Kill returns the number of sequences, not of the moves inside them. 0.5 s of 1 s leaves each
    // x at 4 * 0.5 = 2, and no completion callback runs.
    EXPECT_EQ(Tweens::Kill("flyelements_main"), 2);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(a->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillWithCompletingRunsTheRestOnce) {
    Transform* t = MakeTransform();
    std::vector<std::string> calls;
    Sequence seq =
        Tweens::NewSequence()
            .AppendCallback([&] { calls.push_back("begin"); })
            .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).OnComplete([&] { calls.push_back("moved"); }))
            .AppendCallback([&] { calls.push_back("middle"); })
            .Append(Tweens::Scale(t, 2.0f, 0.5f))
            .OnComplete([&] { calls.push_back("complete"); });
    Step(0.1f);
    seq.Kill(true);
    // begin already ran in the first step, so completing must run what remains, in timeline order,
    // and not repeat it.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "moved", "middle", "complete"}));
    EXPECT_EQ(t->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtTheFirstStep) {
    int completes = 0;
    Tweens::NewSequence().OnComplete([&] { ++completes; });
    EXPECT_EQ(completes, 0);
    // Completion waits for a step even with nothing to play, which gives the caller time to attach
    // OnComplete.
    Step();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, PausedSequenceWaitsForPlay) {
    float value = 0;
    Sequence seq = Tweens::NewSequence().Pause();
    seq.Append(Linear(value, 1.0f));
    StepFrames(5, 0.1f);  // built over several frames while paused
    seq.AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    seq.Play();
    StepFrames(5, 0.1f);
    // Time spent paused does not count: 0.5 s after Play the value is 0.5, though 1 s has passed
    // in all. Appending late was allowed because the sequence had not started.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, ChildrenBelongToTheirSequence) {
    float value = 0;
    Tween child = Linear(value, 1.0f);
    Sequence seq = Tweens::NewSequence().Append(child);
    Tween started = Tweens::Float(0, 1, 1.0f, nullptr);
    // This step starts both seq and the free tween, which the refusals about starting depend on.
    Step(0.1f);
    const char* refusals[] = {
        "Tween.Pause: a tween inside a sequence is played by its sequence",
        "Tween.Kill: a tween inside a sequence ends with its sequence",
        "Tween.SetDelay: a tween inside a sequence keeps its place; set it before adding it",
        "Sequence.Append: the sequence has already started",
        "Sequence.Append: the tween has already started",
        "Sequence.Join: the tween is already in a sequence",
        "Sequence.Append: a sequence cannot contain itself",
    };
    child.Pause();
    child.Kill();
    child.SetDelay(1.0f);
    seq.Append(Tweens::Float(0, 1, 1.0f, nullptr));
    Sequence fresh = Tweens::NewSequence().Append(started);
    fresh.Join(child);
    fresh.Append(fresh);
    for (const char* line : refusals)
        EXPECT_TRUE(logs.Has(LogType::Warning, line)) << line << "\n" << logs.Dump();
    StepFrames(9, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);  // the child played on regardless
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* kept = MakeTransform("kept");
    int completes = 0;
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(doomed->transform(), {1, 0, 0}, 0.5f))
        .Join(Tweens::LocalMove(kept, {1, 0, 0}, 0.5f))
        .Append(Tweens::Scale(doomed->transform(), 2.0f, 0.5f))
        .OnComplete([&] { ++completes; });
    Step(0.1f);
    DestroyImmediate(doomed);
    StepFrames(10, 0.1f);
    EXPECT_EQ(kept->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(completes, 1);
    // Losing a target is an ordinary event here: the children that used it drop out without a log
    // entry.
    EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
}

TEST_F(SequenceTest, SequenceDiesWithItsOwnTarget) {
    GameObject* owner = GameObject::Create("owner");
    int completes = 0;
    float value = 0;
    Sequence seq =
        Tweens::NewSequence().SetTarget(owner).Append(Linear(value, 1.0f)).OnComplete([&] { ++completes; });
    Step(0.1f);
    DestroyImmediate(owner);
    StepFrames(10, 0.1f);
    // The child writes to a plain float, so the owner is the sequence's only link to an object;
    // once it is destroyed, the value stays where 0.1 s left it.
    EXPECT_NEAR(value, 0.1f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInItsSlot) {
    float a = 0, b = 0;
    Sequence inner = Tweens::NewSequence().Append(Linear(a, 0.5f)).Append(Linear(b, 0.5f));
    float before = 0;
    Sequence outer = Tweens::NewSequence().Append(Linear(before, 0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    StepFrames(8, 0.1f);  // 0.3 s into the inner sequence
    EXPECT_FLOAT_EQ(before, 1.0f);
    // 0.8 s is 0.3 s past the first 0.5 s tween, so a is at 0.3 / 0.5 = 0.6 and b, which starts at
    // 1.0 s, is untouched.
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    StepFrames(7, 0.1f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, FixedStepSequenceMovesWithThePhysicsStep) {
    Transform* t = MakeTransform();
    bool done = false;
    Tweens::NewSequence()
        .Append(Tweens::Move(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear))
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::FixedStep)
        .OnComplete([&] { done = true; });
    Step(0.01f);
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    Step(0.03f);  // two fixed steps of 0.02
    // The first 0.01 s was less than one fixed step, so nothing moved; it is carried over, and
    // 0.04 s makes two steps, giving 0.04 / 0.1 = 0.4.
    EXPECT_NEAR(t->position().x, 0.4f, 1e-4f);
    Step(0.06f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Engine
