/*
 * Drives MonoHelper and the MonoInstance behind it through simulated frames, checking timers,
 * delayed calls, update and pause listeners, and coroutines. A test registers callbacks that
 * change local counters or lists, advances the clock with the fixture's step functions, then
 * compares the results with frame counts worked out by hand. Captured log lines are the second
 * thing checked, mainly for refusals, stops and exceptions. The order of registering, stepping and
 * checking matters, because many expectations depend on the exact frame in which a callback runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/services/MonoHelper.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Engine::TimeSpan;
using Tavrick::MonoHelper;
using Tavrick::MonoInstance;

namespace {

// Four frames make one second, so ten seconds are 40 frames. The counts expected below rest on
// that ratio and change with this value.
constexpr float kDt = 0.25f;  // exact in binary, so whole seconds land on frame boundaries

// The count goes up before onUpdate runs, so a callback that reads calls sees 1 on its first run,
// and a call that throws is still counted. The check for an empty function is needed because
// invoking an empty std::function throws.
struct Listener : Tavrick::IUpdate {
    std::function<void()> onUpdate;
    int calls = 0;
    void OnUpdate() override {
        ++calls;
        if (onUpdate) onUpdate();
    }
};

// Keeps the values in arrival order, so one comparison covers both how many pause changes came and
// in which sequence. Focus changes are ignored.
struct PauseListener : Tavrick::IPauseFocusChanged {
    std::vector<bool> paused;
    void OnPaused(bool p) override { paused.push_back(p); }
    void OnFocus(bool) override {}
};

// A listener that is an engine object, so its death is visible.
class ListenerComponent : public Engine::Behaviour, public Tavrick::IUpdate {
public:
    int calls = 0;
    void OnUpdate() override { ++calls; }
};

}  // namespace

class MonoHelperTest : public ServiceFixture {
protected:
    // The log is cleared after Initialize so that its own "MonoHelper Initialized!" line cannot
    // disturb later log checks. The test that counts that line therefore calls Initialize
    // directly.
    void Init() {
        MonoHelper::Initialize();
        logs.Clear();
    }
};

TEST_F(MonoHelperTest, CallsBeforeInitializeAreRefused) {
    Listener listener;
    int calls = 0;
    MonoHelper::DelayCallback(0, [&] { ++calls; });
    MonoHelper::AddOnUpdate(&listener);
    EXPECT_EQ(MonoHelper::AddTimer(TimeSpan::FromSeconds(1), [&] { ++calls; }), nullptr);
    EXPECT_EQ(MonoHelper::StartCoroutine([]() -> Engine::Task<void> { co_return; }()), nullptr);
    // Eight frames are two seconds, twice the timer's interval, so work that had been queued
    // despite the refusal would show up in the counters.
    StepFrames(8, kDt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(listener.calls, 0);
    // One warning for each of the four refused calls: the delay, the listener, the timer and the
    // coroutine.
    EXPECT_EQ(logs.Count(LogType::Warning, "MonoHelper not Initialized!"), 4);
    EXPECT_EQ(Engine::GameObject::Find("MonoGameHelper"), nullptr);
}

TEST_F(MonoHelperTest, InitializeIsIdempotentTakesAnExistingInstanceAndRebuildsADestroyedOne) {
    // This instance exists before the first Initialize, which has to adopt it. That is why no
    // "MonoGameHelper" object appears, and why two calls leave a single log line.
    auto* existing = Engine::GameObject::Create("Existing")->AddComponent<MonoInstance>();
    MonoHelper::Initialize();
    MonoHelper::Initialize();
    EXPECT_EQ(MonoHelper::Instance(), existing);
    EXPECT_EQ(logs.Count(LogType::Log, "MonoHelper Initialized!"), 1);
    EXPECT_EQ(Engine::GameObject::Find("MonoGameHelper"), nullptr);

    Engine::Destroy(existing->gameObject());
    // A frame passes between Destroy and the check, so nothing is claimed about IsInitialized in
    // the moments before that frame.
    Step();
    EXPECT_FALSE(MonoHelper::IsInitialized());
    MonoHelper::Initialize();
    ASSERT_NE(MonoHelper::Instance(), nullptr);
    EXPECT_EQ(MonoHelper::Instance()->gameObject(), Engine::GameObject::Find("MonoGameHelper"));
    EXPECT_EQ(logs.Count(LogType::Log, "MonoHelper Initialized!"), 2);

    // It keeps its object across scene loads.
    Engine::SceneManager::RegisterScene(0, "Empty", [](Engine::Scene) {});
    // The scene's setup function adds nothing and Initialize is not called again, so an instance
    // found afterwards must be the one that survived the load.
    Engine::SceneManager::LoadScene(0);
    StepFrames(2);
    EXPECT_TRUE(MonoHelper::IsInitialized());
}

TEST_F(MonoHelperTest, TimersCountWholeSeconds) {
    Init();
    int slow = 0, fast = 0, scaled = 0, unscaled = 0;
    // Intervals lose their fraction: 1.9 s becomes 1 s and gives 10 calls in 10 seconds, not 5.
    // 0.5 s becomes 0 s and fires in each of the 40 frames.
    MonoHelper::AddTimer(TimeSpan::FromSeconds(1.9), [&] { ++slow; });  // 1 s
    MonoHelper::AddTimer(TimeSpan::FromSeconds(0.5), [&] { ++fast; });  // 0 s: every frame
    EXPECT_TRUE(logs.Has(LogType::Log, "Add Timer: Timer: interval:1.00"));
    StepSeconds(10, kDt);
    EXPECT_EQ(slow, 10);
    EXPECT_EQ(fast, 40);

    MonoHelper::AddTimer(TimeSpan::FromSeconds(1), [&] { ++scaled; });
    // The empty third argument is the id. The true after it makes the timer follow unscaled time.
    MonoHelper::AddTimer(
        TimeSpan::FromSeconds(1), [&] { ++unscaled; }, {}, true);
    // With a time scale of 0 the scaled clock stands still while 12 frames pass, so one timer
    // stays at 0 and the unscaled one reaches 3.
    Engine::Time::timeScale = 0;
    StepSeconds(3, kDt);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 3);
}

TEST_F(MonoHelperTest, TimerIdsReplaceAndStop) {
    Init();
    int first = 0, second = 0, anonymous = 0;
    MonoHelper::AddTimer(
        TimeSpan::FromSeconds(1), [&] { ++first; }, "t");
    // Timers without an id do not replace each other. Both run for two seconds, which makes 2 x 2
    // = 4 calls.
    MonoHelper::AddTimer(TimeSpan::FromSeconds(1), [&] { ++anonymous; });
    MonoHelper::AddTimer(TimeSpan::FromSeconds(1), [&] { ++anonymous; });
    // Reusing the id "t" stops the first timer before it has fired, which accounts for the single
    // stop line and for first staying 0.
    auto replacement = MonoHelper::AddTimer(
        TimeSpan::FromSeconds(1), [&] { ++second; }, "t");
    EXPECT_EQ(logs.Count(LogType::Log, "Timer stopped: t"), 1);
    StepSeconds(2, kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(anonymous, 4);

    MonoHelper::StopTimer("t");
    // StopTimer has already ended this timer, but the handle is still held here and can be
    // disposed again.
    replacement->Dispose();  // disposing twice is harmless
    StepSeconds(2, kDt);
    EXPECT_EQ(second, 2);
}

TEST_F(MonoHelperTest, TimerSlotsDoubleAndOneShotsFreeTheirSlot) {
    Init();
    MonoInstance* mono = MonoHelper::Instance();
    auto noop = [] {};
    auto t1 = MonoHelper::AddTimer(TimeSpan::FromSeconds(5), noop);
    auto t2 = MonoHelper::AddTimer(TimeSpan::FromSeconds(5), noop);
    auto t3 = MonoHelper::AddTimer(TimeSpan::FromSeconds(5), noop);
    auto t4 = MonoHelper::AddTimer(TimeSpan::FromSeconds(5), noop);
    ASSERT_EQ(mono->TimerSlotCount(), 4u);
    // The slots have doubled from two to four, and the new ones fill from the top: the third timer
    // sits in slot 3 and the fourth in slot 2. Code that expects slots in order of creation would
    // be wrong.
    EXPECT_EQ(mono->TimerInSlot(3), t3.get());
    EXPECT_EQ(mono->TimerInSlot(2), t4.get());

    // Freed slots are reused before the array grows again.
    t1->Dispose();
    // One frame is enough for a disposed timer's slot to read as empty.
    Step(kDt);
    EXPECT_EQ(mono->TimerInSlot(0), nullptr);
    int once = 0;
    MonoHelper::AddTimerOnce(TimeSpan::FromSeconds(1), [&] { ++once; });
    // Slots 1 to 3 are still held, so the one-shot can only have gone into slot 0.
    ASSERT_NE(mono->TimerInSlot(0), nullptr);
    StepSeconds(1, kDt);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(mono->TimerInSlot(0), nullptr);  // freed in the frame it fired
    // Two more seconds would bring two more calls if the one-shot had stayed alive.
    StepSeconds(2, kDt);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(mono->TimerSlotCount(), 4u);
}

TEST_F(MonoHelperTest, TimerWithoutACallbackIsDisposedAndFreesItsSlot) {
    Init();
    MonoInstance* mono = MonoHelper::Instance();
    // A null callback still yields a handle, so the caller gets an object that is already disposed
    // and not a null pointer.
    auto repeating = MonoHelper::AddTimer(TimeSpan::FromSeconds(1), nullptr, "empty");
    MonoHelper::AddTimerOnce(TimeSpan::FromSeconds(1), nullptr);
    ASSERT_NE(repeating, nullptr);
    EXPECT_TRUE(repeating->IsDisposed());
    Step(kDt);
    EXPECT_EQ(mono->TimerInSlot(0), nullptr);
    EXPECT_EQ(mono->TimerInSlot(1), nullptr);
    // Its id names no running timer, so a replacement under it stops nothing.
    int calls = 0;
    MonoHelper::AddTimer(
        TimeSpan::FromSeconds(1), [&] { ++calls; }, "empty");
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "Timer stopped: empty"));
    StepSeconds(1, kDt);
    EXPECT_EQ(calls, 1);
    // Still two slots after a third timer, so a freed slot was used again and the array did not
    // grow.
    EXPECT_EQ(mono->TimerSlotCount(), 2u);
}

TEST_F(MonoHelperTest, DelayedCallsRunOnALaterFrame) {
    Init();
    std::vector<std::string> order;
    Listener scheduler;
    scheduler.onUpdate = [&] {
        // Scheduling happens only on the first call, so each entry appears once in the list, and
        // the fourth frame shows that nothing repeats. A delay of 0 still means a later frame:
        // outer is queued in frame 1 and runs in 2, inner is queued in 2 and runs in 3.
        if (scheduler.calls == 1) {
            MonoHelper::DelayCallback(0, [&] {
                order.push_back("outer@" + std::to_string(Engine::Time::frameCount));
                // Scheduled from inside the walk: kept for a later pass.
                MonoHelper::DelayCallback(
                    0, [&] { order.push_back("inner@" + std::to_string(Engine::Time::frameCount)); });
            });
            order.push_back("scheduled@" + std::to_string(Engine::Time::frameCount));
        }
    };
    MonoHelper::AddOnUpdate(&scheduler);
    StepFrames(4, kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"scheduled@1", "outer@2", "inner@3"}));

    int late = 0;
    MonoHelper::DelayCallback(1.0f, [&] { ++late; });
    // Four frames bring the elapsed time to exactly 1.0 s, which is not yet past the delay. The
    // fifth brings it to 1.25 s and the call runs.
    StepSeconds(1, kDt);
    EXPECT_EQ(late, 0);  // due strictly after the delay
    Step(kDt);
    EXPECT_EQ(late, 1);
}

TEST_F(MonoHelperTest, ADelayedCallsHandleCancelsItUntilItRan) {
    MonoHelper::Initialize();
    int first = 0, second = 0;
    Tavrick::DelayHandle cancelled = MonoHelper::DelayCallback(0.5f, [&] { ++first; });
    Tavrick::DelayHandle kept = MonoHelper::DelayCallback(0.5f, [&] { ++second; });
    // Copied before the cancel, so the change it reports afterwards can only come through state
    // shared with the original handle.
    const Tavrick::DelayHandle copy = cancelled;
    EXPECT_TRUE(copy.IsPending());
    cancelled.Cancel();
    EXPECT_FALSE(copy.IsPending()) << "copies share the call";
    EXPECT_TRUE(kept.IsPending());
    StepSeconds(1, kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(kept.IsPending());
    kept.Cancel();  // after the call: nothing to undo
    EXPECT_EQ(second, 1);
    // A default-constructed handle refers to no call and reads as not pending.
    EXPECT_FALSE(Tavrick::DelayHandle().IsPending());
}

TEST_F(MonoHelperTest, AThrowingCallbackIsLoggedAndTheRestStillRuns) {
    Init();
    int delayed = 0, timed = 0, listened = 0;
    // Throwing and counting callbacks are paired in the delayed calls, the timers and the
    // listeners. Over two frames the good ones should reach 1, 2 and 2: a delayed call runs once,
    // while a 0 s timer and a listener run every frame.
    MonoHelper::DelayCallback(0, [] { throw std::runtime_error("delay boom"); });
    MonoHelper::DelayCallback(0, [&] { ++delayed; });
    MonoHelper::AddTimer(TimeSpan::FromSeconds(0), [] { throw std::runtime_error("timer boom"); });
    MonoHelper::AddTimer(TimeSpan::FromSeconds(0), [&] { ++timed; });
    Listener good, bad;
    good.onUpdate = [&] { ++listened; };
    bad.onUpdate = [] { throw std::runtime_error("listener boom"); };
    MonoHelper::AddOnUpdate(&good);
    // Because the throwing listener runs ahead of the good one, the good one's count proves that
    // the walk went on after the exception.
    MonoHelper::AddOnUpdate(&bad);  // newest: called first

    StepFrames(2, kDt);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(timed, 2);
    EXPECT_EQ(listened, 2);
    for (const char* what : {"delay boom", "timer boom", "listener boom"})
        EXPECT_TRUE(logs.HasSubstring(LogType::Exception, what)) << what << "\n" << logs.Dump();
    // A count of 1 over two frames shows that a delayed call that threw is dropped and not tried
    // again.
    EXPECT_EQ(logs.Count(LogType::Exception, "MonoInstance: exception in a delayed call: delay boom"), 1);
}

TEST_F(MonoHelperTest, ListenersMayRemoveThemselvesOrOthersDuringTheWalk) {
    Init();
    Listener oldest, middle, newest;
    // Removes the listener the walk is standing on. The oldest comes after it in the walk and must
    // still get its call in frame 1.
    middle.onUpdate = [&] { MonoHelper::RemoveFromUpdate(&middle); };
    newest.onUpdate = [&] {
        if (newest.calls == 2) {
            MonoHelper::RemoveFromUpdate(&oldest);
            MonoHelper::RemoveFromUpdate(&newest);
        }
    };
    MonoHelper::AddOnUpdate(&oldest);
    MonoHelper::AddOnUpdate(&middle);
    MonoHelper::AddOnUpdate(&newest);
    StepFrames(4, kDt);
    EXPECT_EQ(middle.calls, 1);
    EXPECT_EQ(newest.calls, 2);
    EXPECT_EQ(oldest.calls, 1);  // removed by the newest before its turn in frame 2

    // A listener that is an engine object drops out when it dies.
    auto* component = Engine::GameObject::Create("L")->AddComponent<ListenerComponent>();
    MonoHelper::AddOnUpdate(component);
    Step(kDt);
    EXPECT_EQ(component->calls, 1);
    Engine::Destroy(component->gameObject());
    // The component is not read again, since its object has been destroyed. These frames only have
    // to pass without the walk calling into it.
    StepFrames(2, kDt);
}

TEST_F(MonoHelperTest, PauseReachesListenersInOrderThenLogs) {
    Init();
    PauseListener a, b;
    MonoInstance* mono = MonoHelper::Instance();
    mono->AddPauseFocusListener(&a);
    mono->AddPauseFocusListener(&b);
    // The same listener is registered twice and removed once. One registration remains, so b
    // records each change once.
    mono->AddPauseFocusListener(&b);
    mono->RemovePauseFocusListeners(&b);  // one registration goes
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    EXPECT_EQ(a.paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.paused, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mono->Paused());
    EXPECT_TRUE(logs.Has(LogType::Log, "Application pause changed: True"));
    EXPECT_TRUE(logs.Has(LogType::Log, "Application pause changed: False"));
}

TEST_F(MonoHelperTest, SafeCoroutineReportsHowTheRoutineEnded) {
    Init();
    std::vector<std::string> results;
    // A null exception pointer means the routine finished normally and is noted as "ok". Otherwise
    // rethrowing is the way to get at the message.
    auto report = [&](std::exception_ptr e) {
        if (!e) {
            results.push_back("ok");
            return;
        }
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            results.push_back(ex.what());
        }
    };
    // The lambda is a temporary that is gone once the call ends, while the coroutine lives on.
    // That works because it captures nothing; captures would dangle after the first suspension.
    MonoHelper::StartSafeCoroutine(
        []() -> Engine::Task<void> {
            co_await Engine::NextFrame();
            throw std::runtime_error("routine boom");
        }(),
        report);
    MonoHelper::StartSafeCoroutine([]() -> Engine::Task<void> { co_await Engine::NextFrame(); }(), report);
    StepFrames(3, kDt);
    EXPECT_EQ(results, (std::vector<std::string>{"routine boom", "ok"}));

    // The Ex form stops with its component.
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<ListenerComponent>();
    MonoHelper::StartSafeCoroutineEx(
        owner, []() -> Engine::Task<void> { co_await Engine::WaitForSeconds(10); }(), report);
    // The owner dies while its routine is still inside the 10 s wait. After 11 s the list still
    // has two entries, so a stopped routine reports neither success nor failure.
    Engine::Destroy(owner->gameObject());
    StepSeconds(11, kDt);
    EXPECT_EQ(results.size(), 2u);
}
