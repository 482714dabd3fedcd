/*
 * Runs an Animator against a small popup state machine and checks parameters, transitions, clip
 * events, update modes and what happens when callbacks interfere. SetUp fills the controller, Make
 * attaches it to a new object together with a Receiver, and the tests then set parameters or call
 * Play and advance time by frames or by a direct Update. Results are read from the current state's
 * name, the events the Receiver noted, the clipEnded signal and the captured log. Animators share
 * the fixture's controller by address, so states, events or behaviours a test adds to it reach
 * them as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// Receives the animation events of its object, as a popup does.
class Receiver : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string> calls;
    std::function<void(const AnimationEvent&)> onEvent;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // Noted as "name", or "name:parameter" when there is a string parameter, as in
        // "pickUp:key".
        calls.push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
        // Runs after the call is noted, so an event stays on record even when the handler throws.
        if (onEvent) onEvent(e);
    }
};

class Messenger : public StateMachineBehaviour {
public:
    // Points at a vector owned by the test, which must stay alive while the animator can still
    // enter or leave states.
    std::vector<std::string>* log;
    explicit Messenger(std::vector<std::string>* l) : log(l) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { log->push_back("enter " + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { log->push_back("exit " + info.name); }
};

class AnimatorTest : public EngineTest {
protected:
    // Idle -> (bool isShow) Show -> at its end Shown; Shown -> (!isShow) Hide -> at its end Idle.
    // "Claim" from any state plays Claim. Show raises "OnShowAnimationEnded" at its end.
    void SetUp() override {
        EngineTest::SetUp();
        // "level" starts at 2, so that a default differing from zero can be told from an unset
        // value.
        controller.AddBool("isShow").AddTrigger("Claim").AddFloat("steering").AddInt("level", 2);
        controller.AddState("Idle", 1.0f, true);
        AnimatorState& show = controller.AddState("Show", 0.5f);
        // Added before the event at time 0 on purpose: events are expected in order of time, not
        // of adding.
        show.motion->AddEvent(0.5f, "OnShowAnimationEnded");
        show.motion->AddEvent(0.0f, "OnShowStarted");
        // Exit time is a fraction of the clip: 1.0 is the end of the 0.5 s, the same moment as the
        // end event, which still has to be raised.
        show.AddTransition("Shown").AtExitTime(1.0f);
        controller.AddState("Shown", 1.0f, true).AddTransition("Hide").When("isShow", AnimatorConditionMode::IfNot);
        AnimatorState& hide = controller.AddState("Hide", 0.25f);
        hide.motion->AddEvent(0.25f, "DestroyPopup");
        hide.AddTransition("Idle").AtExitTime();
        // Naming a state again extends the existing one: Idle keeps its 1 s loop and gains a
        // transition. It is also the state animators start in.
        controller.AddState("Idle").AddTransition("Show").When("isShow", AnimatorConditionMode::If);
        controller.AddState("Claim", 0.2f).AddTransition("Idle").AtExitTime();
        controller.AddAnyStateTransition("Claim").When("Claim");
    }

    // The receiver is handed back through the pointer only when asked for. A behaviour that should
    // see the first state entered must be added to the controller before this call.
    Animator* Make(Receiver** receiver = nullptr) {
        GameObject* go = GameObject::Create("Popup");
        auto* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(&controller);
        auto* r = go->AddComponent<Receiver>();
        if (receiver) *receiver = r;
        return a;
    }

    std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }

    AnimatorController controller;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndRefuseUnknownNames) {
    Animator* a = Make();
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(a->GetInteger("level"), 2);
    EXPECT_FALSE(a->GetBool("isShow"));
    a->SetFloat("steering", -0.5f);
    // A hash made from the name reaches the same parameter as the name itself.
    EXPECT_FLOAT_EQ(a->GetFloat(Animator::StringToHash("steering")), -0.5f);

    a->SetBool("missing", true);
    a->SetBool("steering", true);  // a float, not a bool
    EXPECT_FALSE(a->GetBool("missing"));
    EXPECT_FLOAT_EQ(a->GetFloat("steering"), -0.5f);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Animator.SetBool: parameter \"missing\" does not exist on Popup"));
    // One warning for each refused SetBool; reading the missing parameter returns false without
    // adding a third.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 2);

    // Without a controller the animator keeps what it is told, for tests to read.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetBool("BtnState", true);
    bare->SetTrigger("OPEN");
    bare->Play("FIRE_TRASH_FADE");
    StepFrames(5);
    EXPECT_TRUE(bare->GetBool("BtnState"));
    EXPECT_TRUE(bare->IsTriggerSet("OPEN"));
    EXPECT_TRUE(bare->GetCurrentAnimatorStateInfo(0).IsName("FIRE_TRASH_FADE"));
    // Still 2: without a controller, unknown parameters and states bring no warning.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 2);
}

TEST_F(AnimatorTest, ShowPlaysToItsEndEventThenMovesOn) {
    Receiver* r = nullptr;
    Animator* a = Make(&r);
    std::vector<std::string> ends;
    auto sub = a->clipEnded.Subscribe([&](const AnimatorStateInfo& info) { ends.push_back(info.name); });

    a->SetBool("isShow", true);
    // A single frame both takes the transition and raises the event at time 0.
    Step();
    EXPECT_EQ(State(a), "Show");
    EXPECT_EQ(r->calls, std::vector<std::string>{"OnShowStarted"});  // the event at time 0
    // Still short of the end event at 0.5 s; the 0.1 s that follow carry the clip past it and on
    // into Shown.
    StepSeconds(0.45);
    EXPECT_EQ(r->calls.size(), 1u);
    StepSeconds(0.1);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"OnShowStarted", "OnShowAnimationEnded"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Show"});
    EXPECT_EQ(State(a), "Shown");

    a->SetBool("isShow", false);
    // Longer than Hide's 0.25 s, so its end event and the way back to Idle both fall inside.
    StepSeconds(0.3);
    EXPECT_EQ(r->calls.back(), "DestroyPopup");
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(r->calls.size(), 3u);
}

TEST_F(AnimatorTest, ClipEndsFollowScaledOrUnscaledTime) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        bool ends;
    };
    // With time stopped, just the unscaled mode may reach the end of the clip; the physics mode
    // stands still like the normal one.
    for (Case c : {Case{AnimatorUpdateMode::Normal, 1.0f, true}, Case{AnimatorUpdateMode::Normal, 0.0f, false},
                   Case{AnimatorUpdateMode::UnscaledTime, 0.0f, true},
                   Case{AnimatorUpdateMode::AnimatePhysics, 1.0f, true},
                   Case{AnimatorUpdateMode::AnimatePhysics, 0.0f, false}}) {
        // Puts mode and time scale into one number to identify a failing case, mode in the tens
        // and scale in the units.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.timeScale));
        Receiver* r = nullptr;
        Animator* a = Make(&r);
        a->updateMode = c.mode;
        a->Play("Show");
        Time::timeScale = c.timeScale;
        // Longer than the 0.5 s of Show, so a clip that runs must have ended.
        StepSeconds(0.6);
        bool ended = !r->calls.empty() && r->calls.back() == "OnShowAnimationEnded";
        EXPECT_EQ(ended, c.ends);
        // The time scale is static and outlives the animator, so it is put back before the next
        // case or test.
        Time::timeScale = 1.0f;
        Destroy(a->gameObject());
        Step();
    }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndLoopsEndEveryCycle) {
    Animator* a = Make();
    int ends = 0;
    auto sub = a->clipEnded.Subscribe([&](const AnimatorStateInfo&) { ++ends; });
    a->speed = 2.0f;
    StepSeconds(1.55);  // Idle loops (1 s) at double speed: three cycles
    EXPECT_EQ(ends, 3);
    // 1.55 s at double speed are 3.1 s of a 1 s loop: three ends passed, and the normalized time
    // keeps counting rather than wrapping to 0.1.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 3.1f, 0.05f);
    // Speed applies here as well: 0.5 s become a full cycle, from 3.1 to 4.1, passing the fourth
    // end.
    a->Update(0.5f);  // a manual advance counts as a frame does
    EXPECT_EQ(ends, 4);
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatTakesThem) {
    Animator* a = Make();
    a->SetTrigger("Claim");
    // Setting a trigger changes no state by itself; it waits for the next advance, and the
    // transition then clears it.
    EXPECT_TRUE(a->IsTriggerSet("Claim"));
    Step();
    EXPECT_EQ(State(a), "Claim");
    EXPECT_FALSE(a->IsTriggerSet("Claim"));
    StepSeconds(0.25);
    EXPECT_EQ(State(a), "Idle");

    a->SetTrigger("Claim");
    // Withdrawn before any frame has run, so the transition never sees it.
    a->ResetTrigger("Claim");
    Step();
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, PlayKeepsOrRestartsTheCurrentState) {
    std::vector<std::string> log;
    // Added before Make, so the log includes the entry into the starting state.
    controller.AddState("Idle").AddStateMachineBehaviour<Messenger>(&log);
    Animator* a = Make();
    StepSeconds(0.5);
    a->Play("Idle");  // already current: keeps its time
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
    a->Play("Idle", 0, 0.0f);  // restarts
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // The first Play left no trace; the restart counts as leaving and entering again, even though
    // the state is the same.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Idle"}));

    a->Play("Nowhere");
    EXPECT_EQ(State(a), "Idle");
    EXPECT_TRUE(logs.Has(LogType::Warning, "Animator.Play: state \"Nowhere\" could not be found on Popup"));
    a->Play("Shown", 3);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Animator.Play: layer 3 does not exist"));
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Hide")));
    // HasState answers false for an unknown state, where Play logs a warning and stays where it
    // is.
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Nowhere")));
}

TEST_F(AnimatorTest, ACallbackThatChangesStateStopsTheRestOfTheAdvance) {
    Receiver* r = nullptr;
    Animator* a = Make(&r);
    // The start event sends the animator elsewhere: the end event of Show never comes.
    r->onEvent = [&](const AnimationEvent& e) {
        if (e.functionName == "OnShowStarted") a->Play("Claim");
    };
    a->Play("Show");
    // One second would cover all of Show. It would also outlast Claim's 0.2 s and lead back to
    // Idle, so finding Claim afterwards shows that the rest of the advance was dropped.
    a->Update(1.0f);
    EXPECT_EQ(r->calls, std::vector<std::string>{"OnShowStarted"});
    EXPECT_EQ(State(a), "Claim");

    // A receiver that throws is logged; the others still hear the event.
    auto* second = a->gameObject()->AddComponent<Receiver>();
    r->onEvent = [](const AnimationEvent&) { throw std::runtime_error("broken"); };
    a->RaiseEvent("pickUp", "key");
    EXPECT_EQ(second->calls, std::vector<std::string>{"pickUp:key"});
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "Animator: animation event pickUp on Receiver: broken"));
}

TEST_F(AnimatorTest, ACallbackThatAddsEventsToTheClipLeavesTheAdvanceItIsIn) {
    Receiver* r = nullptr;
    Animator* a = Make(&r);
    AnimationClip* clip = controller.FindState("Show")->motion;
    // Each call adds events (the list grows past its storage): the advance under way raises
    // the events the clip had when it began, each whole; the next advance sees the new ones.
    r->onEvent = [&](const AnimationEvent& e) {
        // Reacts to the start event alone; otherwise each added event would add eight more.
        if (e.functionName != "OnShowStarted") return;
        for (int i = 0; i < 8; ++i)
            clip->AddEvent(0.4f, "AddedWhileRaising", "a parameter past any inline text");
    };
    a->Play("Show");
    a->Update(0.3f);
    EXPECT_EQ(r->calls, std::vector<std::string>{"OnShowStarted"});
    // Brings the clip to 0.45 s, past the eight events at 0.4 but short of the end event at 0.5: 1
    // + 8 = 9 calls.
    a->Update(0.15f);
    EXPECT_EQ(r->calls.size(), 9u);
    EXPECT_EQ(r->calls.back(), "AddedWhileRaising:a parameter past any inline text");
}

TEST_F(AnimatorTest, InactiveAnimatorsStandStill) {
    Animator* a = Make();
    a->gameObject()->SetActive(false);
    // The value is kept while the object is inactive, so the first frame after reactivation takes
    // the transition to Show.
    a->SetBool("isShow", true);
    StepSeconds(1.0);
    EXPECT_EQ(State(a), "Idle");
    a->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(State(a), "Show");
}

}  // namespace
}  // namespace Engine
