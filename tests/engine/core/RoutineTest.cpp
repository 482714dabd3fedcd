/*
 * Runs coroutine tasks frame by frame and checks when they advance, stop, fail and hand over
 * results. A task is started with RunTask or a behaviour's StartCoroutine, runs at once up to its
 * first wait, and then moves on as the test steps frames. The tasks write to locals of the test
 * through references, which show how far each one got. Further tests cover frame hooks, which run
 * in order within a phase, and the abort when a result is read too early.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class Host : public Behaviour {};

class RoutineTest : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// Never ends by itself, so it counts its own steps until something stops it. The counter is held
// by reference and has to outlive the routine.
Task<void> CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, FirstStepRunsSynchronouslyAndOneStepPerFrame) {
    int counter = 0;
    host->StartCoroutine(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    StepFrames(3);
    // One step at the start plus one for each of the three frames.
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutineTest, RoutineStopsWhenItsBehaviourIsDisabledOrDestroyed) {
    int counter = 0;
    host->StartCoroutine(CountFrames(counter));
    Step();
    host->SetEnabled(false);
    StepFrames(3);
    EXPECT_EQ(counter, 2);
    host->SetEnabled(true);
    StepFrames(3);
    EXPECT_EQ(counter, 2) << "a stopped routine never resumes";

    int other = 0;
    host->StartCoroutine(CountFrames(other));
    // Destroy does not act at once as DestroyImmediate does, so the routine still gets its step in
    // this frame.
    Destroy(host->gameObject());
    StepFrames(3);
    EXPECT_EQ(other, 2) << "one more step in the frame of the destroy, then nothing";
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroUnlikeUnscaledAndRealtime) {
    bool scaled = false, unscaled = false, realtime = false;
    // The lambdas take their state as parameters and capture nothing. The closure is a temporary
    // that is gone after this statement, while parameters live in the coroutine's own frame; a
    // capture read after the first wait would go through a dead object.
    RunTask([](bool& done) -> Task<void> {
        co_await WaitForSeconds(0.5);
        done = true;
    }(scaled));
    RunTask([](bool& done) -> Task<void> {
        co_await WaitForSecondsUnscaled(0.5);
        done = true;
    }(unscaled));
    RunTask([](bool& done) -> Task<void> {
        co_await WaitForSecondsRealtime(0.5);
        done = true;
    }(realtime));
    Time::timeScale = 0.0f;
    // Scaled time advances by 1.0 * 0 = 0 here, so the first wait still has its full half second
    // to go and ends only in the 0.6 seconds stepped later at scale 1.
    StepSeconds(1.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(realtime);
    Time::timeScale = 1.0f;
    StepSeconds(0.6);
    EXPECT_TRUE(scaled);
}

Task<int> Twice(int v) {
    co_await NextFrame();
    co_return v * 2;
}

Task<void> Failing() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
}

TEST_F(RoutineTest, NestedTasksReturnValuesAndPassExceptions) {
    int result = 0;
    std::string caught;
    RunTask([](int& out, std::string& err) -> Task<void> {
        out = co_await Twice(21);
        try {
            co_await Failing();
        } catch (const std::exception& e) {
            err = e.what();
        }
    }(result, caught));
    // Twice and Failing each wait a frame, one after the other, so a single step would not reach
    // the catch block.
    StepFrames(3);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(caught, "inner failure");
}

TEST_F(RoutineTest, UnhandledRoutineExceptionIsLogged) {
    // Nothing awaits this task, so its exception has no caller to go to. It must end in the log
    // and not escape from Step.
    RunTask(Failing());
    Step();
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "inner failure")) << logs.Dump();
}

TEST_F(RoutineTest, WhenAllWaitsForEveryTaskAndCollectsResults) {
    std::vector<int> results;
    RunTask([](std::vector<int>& out) -> Task<void> {
        std::vector<Task<int>> tasks;
        tasks.push_back(Twice(1));
        tasks.push_back(Twice(2));
        // Already finished when the wait begins, while the two before it need a frame. The results
        // still come back in the order of the list, not in the order of finishing.
        tasks.push_back(FromResult(7));
        out = co_await WhenAll(std::move(tasks));
    }(results));
    StepFrames(3);
    EXPECT_EQ(results, (std::vector<int>{2, 4, 7}));
}

TEST_F(RoutineTest, CancellationEndsAWaitWithOperationCanceled) {
    CancellationTokenSource cts;
    bool cancelled = false, finished = false;
    RunTask([](CancellationToken token, bool& c, bool& f) -> Task<void> {
        try {
            // 100 seconds is far more than the two steps below cover, so only the cancellation can
            // end this wait.
            co_await WaitForSeconds(100, token);
            f = true;
        } catch (const OperationCanceledException&) {
            c = true;
        }
    }(cts.Token(), cancelled, finished));
    Step();
    cts.Cancel();
    Step();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(finished);
    EXPECT_EQ(logs.CountOfType(LogType::Exception), 0);
}

TEST_F(RoutineTest, CompletionSourceResumesAwaitingRoutine) {
    TaskCompletionSource<std::string> tcs;
    std::string got;
    // The routine gets its own copy of the source, yet SetResult on tcs wakes it: copies share one
    // state.
    RunTask([](TaskCompletionSource<std::string> source, std::string& out) -> Task<void> {
        out = co_await source;
    }(tcs, got));
    StepFrames(2);
    EXPECT_TRUE(got.empty());
    tcs.SetResult("ready");
    Step();
    EXPECT_EQ(got, "ready");
}

TEST_F(RoutineTest, StopCoroutineByNameAndStaleHandles) {
    int a = 0, b = 0;
    host->StartCoroutine(CountFrames(a), "CountA");
    RoutineState* rb = host->StartCoroutine(CountFrames(b), "CountB");
    host->StopCoroutine("CountA");
    StepFrames(2);
    // The first routine was stopped before any frame and keeps only its synchronous step; the
    // second has that one plus two frames.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    RoutineHandle handle(rb);
    host->StopCoroutine(rb);
    EXPECT_FALSE(handle.IsRunning());
    // Its slot is reused by the next routine; the old handle must not see it.
    int c = 0;
    host->StartCoroutine(CountFrames(c));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    int frames = 0;
    bool done = false;
    RunTask([](int& f, bool& d) -> Task<void> {
        co_await WaitUntil([&f] { return f >= 3; });
        d = true;
    }(frames, done));
    for (int i = 0; i < 2; ++i) {
        // Raised before the step so that the check made in that frame sees the new value. After
        // two rounds it is 2, still short of 3.
        ++frames;
        Step();
    }
    EXPECT_FALSE(done);
    ++frames;
    Step();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(RoutineTest, CompletionSourceTaskOutlivesItsSource) {
    Task<int> task;
    std::function<void(int)> complete;
    {
        TaskCompletionSource<int> source;
        task = source.AsTask();
        // The captured copy keeps the shared state reachable after source is gone, and mutable
        // leaves that copy non-const for SetResult.
        complete = [source](int v) mutable { source.SetResult(v); };
    }
    int got = 0;
    RunTask([](Task<int> t, int& out) -> Task<void> { out = co_await t; }(std::move(task), got));
    complete(5);
    Step();
    EXPECT_EQ(got, 5);
}

TEST_F(RoutineTest, HookAddedFromInsideAHookRunsFromTheNextFrame) {
    int inner = 0, outer = 0;
    AddFrameHook(FramePhase::Input, [&] {
        ++outer;
        // Adds hooks on its first run only. With 64 of them the list has to grow while this hook,
        // itself in the list, is still running.
        if (outer == 1)
            for (int i = 0; i < 64; ++i) AddFrameHook(FramePhase::Input, [&] { ++inner; });
    });
    Step();
    EXPECT_EQ(inner, 0);
    Step();
    EXPECT_EQ(inner, 64);
    EXPECT_EQ(outer, 2);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(RoutineTest, HooksRunByOrderAndSurviveInsertionsBeforeThem) {
    std::vector<std::string> calls;
    int self = 0;
    AddFrameHook(FramePhase::Input, [&] { calls.push_back("late"); }, 10);
    // The hook captures self by reference because its own id is known only once AddFrameHook has
    // returned, which is before the first frame runs it.
    self = AddFrameHook(FramePhase::Input, [&] {
        calls.push_back("normal");
        AddFrameHook(FramePhase::Input, [&] { calls.push_back("early"); }, -5);
        RemoveFrameHook(self);
    });
    Step();
    // While it runs, the normal hook puts one before itself and removes itself. The walk must keep
    // its place: late still runs, once, and early waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"normal", "late"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

Task<int> Answer() { co_return 42; }

// A task's result read before the task finished is a programmer error: the process stops with
// the reason, before any caller could read a value that is not there.
TEST(TaskDeathTest, ResultReadBeforeTheTaskFinishedAborts) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    // In this style the test program is started anew for each death check instead of going on from
    // a plain fork, which is more reliable when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Calling Answer only creates the task. Its body never waits, but it has not begun to run, so
    // there is no result yet.
    Task<int> notStarted = Answer();
    EXPECT_DEATH(notStarted.Result(), "Assertion failed: Task::Result read before the task finished");
    // A default-made task has no coroutine behind it and must stop with the same reason.
    Task<int> empty;
    EXPECT_DEATH(empty.Result(), "Task::Result read before the task finished");

    Task<int> finished = Answer();
    // Answer has no wait, so it runs to its end inside this call without a frame step. It is
    // passed by reference so that the result can still be read from finished afterwards.
    RunTask([](Task<int>& t) -> Task<void> { co_await t; }(finished));
    ASSERT_TRUE(finished.IsCompleted());
    EXPECT_EQ(finished.Result(), 42);
}

}  // namespace
}  // namespace Engine
