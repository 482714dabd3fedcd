/*
 * Runs the state machine over several frames and checks the order in which states are initialised,
 * entered and left, which instances survive a switch, and what is logged. The states write into a
 * journal shared by the whole file, while the fixture counts change notifications. Each machine
 * starts with one cached state in its hierarchy and one state that is made from a registered
 * prefab when needed. SetState without a delay changes the current id at once but the active state
 * only later, so the tests step frames before they look at it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/monofsm/GameMonoStatesMachine.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Services::MonoFsm;
using Engine::LogType;

namespace {

// Shared by the file because states made from a prefab have no link to the fixture. SetUp clears
// it, or entries would carry over from one test to the next.
std::vector<std::string> journal;

class TestState : public MonoBaseGameState {
protected:
    // The suffix appears only if the machine's reference is already set, so the journal also
    // proves that it is assigned before OnInit.
    void OnInit() override { journal.push_back("init " + _id + (_fsm ? " with fsm" : "")); }
    void OnEnter() override { journal.push_back("enter " + _id); }
    void OnExit() override { journal.push_back("exit " + _id); }
};

class GameMonoStatesMachineTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        journal.clear();
        // The name is the machine's resource path, a slash and the state id. The builder gives
        // each new instance its id.
        Engine::Resources::RegisterPrefab("TestStates/Shop", [](Engine::GameObject& root) {
            auto* s = root.AddComponent<TestState>();
            s->_id = "Shop";
        });
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the prefab goes first, then the base fixture.
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// A machine with a cached "Menu" state placed under it and a non-cached "Shop" template.
    GameMonoStatesMachine* MakeMachine() {
        // The scope closes when the function returns, after the last field has been set.
        Engine::BuildScope scene;  // fields set before anything wakes, as a scene builds
        Engine::GameObject* root = Engine::GameObject::Create("Fsm");
        auto* fsm = root->AddComponent<GameMonoStatesMachine>();
        fsm->_statesResourcePath = "TestStates";
        fsm->_firstStateId = "Menu";
        // The null means there is no ready object for this state, so it has to come from the
        // resource path.
        fsm->_states.push_back({"Shop", nullptr});
        // Menu has no entry in _states; the machine knows it only as a child object. Once that
        // child is destroyed, Menu cannot be made again.
        Engine::GameObject* menuObject = Engine::GameObject::Create("Menu", root->transform());
        auto* menu = menuObject->AddComponent<TestState>();
        menu->_id = "Menu";
        menu->_cached = true;
        return fsm;
    }
    // Starts at zero for each test, as the framework builds a new fixture object every time.
    int changes = 0;
};

TEST_F(GameMonoStatesMachineTest, EntersTheFirstStateAndSwitchesBetweenCachedAndMadeStates) {
    auto* fsm = MakeMachine();
    Engine::Subscription sub = fsm->OnStateChanged().Subscribe([&] { ++changes; });
    ASSERT_TRUE(StepUntil([&] { return fsm->IsLoaded() && changes == 1; }, 10));
    // Extra frames give an unwanted second entry time to show up in the journal.
    StepFrames(2);
    EXPECT_EQ(fsm->ActiveState()->Id(), "Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"init Menu with fsm", "enter Menu"}));

    journal.clear();
    fsm->SetState("Shop", 0.0f);
    fsm->SetState("Shop", 0.0f);  // asked twice: one change
    EXPECT_EQ(fsm->CurrentState(), "Shop") << "at once";
    StepFrames(3);
    EXPECT_EQ(changes, 2);
    // The old state is left before the new one is made, and the repeated request adds no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Menu", "init Shop with fsm", "enter Shop"}));
    // The id is kept instead of the pointer, because this instance is destroyed when the machine
    // leaves it.
    const int firstShop = fsm->ActiveState()->GetInstanceID();

    fsm->SetState("Menu", 0.0f);
    StepFrames(3);
    fsm->SetState("Shop", 0.0f);
    StepFrames(3);
    // Four changes: the first Menu, then Shop, Menu and Shop again.
    EXPECT_EQ(changes, 4);
    ASSERT_NE(fsm->ActiveState(), nullptr);
    EXPECT_NE(fsm->ActiveState()->GetInstanceID(), firstShop) << "a non-cached state is made anew";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "init Shop with fsm"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Menu"), 1) << "the cached one entered by enabling";
}

TEST_F(GameMonoStatesMachineTest, TwoChangesInOneFrameLeaveTheLastStateShownAlone) {
    auto* fsm = MakeMachine();
    Engine::Subscription sub = fsm->OnStateChanged().Subscribe([&] { ++changes; });
    StepFrames(3);
    fsm->SetState("Shop", 0.0f);
    StepFrames(3);
    ASSERT_EQ(fsm->ActiveState()->Id(), "Shop");
    const int leftShop = fsm->ActiveState()->GetInstanceID();

    // From the shown made state to the cached one and straight back, in one frame.
    fsm->SetState("Menu", 0.0f);
    fsm->SetState("Shop", 0.0f);
    StepFrames(3);
    // Lists the states that are showing. The cached Menu still exists while Shop is active, yet
    // the list is expected to hold Shop alone, so the search has to pass over inactive objects.
    auto shown = [&] {
        std::vector<std::string> ids;
        for (MonoBaseGameState* state : fsm->GetComponentsInChildren<MonoBaseGameState>()) ids.push_back(state->Id());
        return ids;
    };
    EXPECT_EQ(fsm->CurrentState(), "Shop");
    ASSERT_NE(fsm->ActiveState(), nullptr);
    EXPECT_EQ(fsm->ActiveState()->Id(), "Shop");
    EXPECT_NE(fsm->ActiveState()->GetInstanceID(), leftShop) << "the state being destroyed is not taken";
    EXPECT_EQ(shown(), std::vector<std::string>{"Shop"});

    // Going back shows that the cached Menu outlived the double change and that no Shop instance
    // stayed behind.
    fsm->SetState("Menu", 0.0f);
    StepFrames(3);
    ASSERT_NE(fsm->ActiveState(), nullptr);
    EXPECT_EQ(fsm->ActiveState()->Id(), "Menu");
    EXPECT_EQ(shown(), std::vector<std::string>{"Menu"});
}

TEST_F(GameMonoStatesMachineTest, AnUnknownIdClearsTheMachineAndRaisesNothing) {
    auto* fsm = MakeMachine();
    Engine::Subscription sub = fsm->OnStateChanged().Subscribe([&] { ++changes; });
    StepFrames(3);
    ASSERT_EQ(changes, 1);
    fsm->SetState("Nowhere", 0.0f);
    StepFrames(3);
    // The old state is gone, but no notification is sent, because no new state was entered.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fsm->ActiveState(), nullptr);
    EXPECT_EQ(fsm->transform()->childCount(), 0) << "cached states are destroyed too";
    EXPECT_TRUE(logs.Has(LogType::Error, "MonoGameStates: state with id:Nowhere not exist!"));
    // Asking for the same unknown id again adds no second error.
    fsm->SetState("Nowhere", 0.0f);
    StepFrames(3);
    EXPECT_EQ(logs.Count(LogType::Error, "MonoGameStates: state with id:Nowhere not exist!"), 1);

    // The empty id is reported inside the call, so no frame is needed before the check.
    fsm->SetState("", 0.0f);
    EXPECT_TRUE(logs.Has(LogType::Error, "MonoGameStates: state id is empty!"));
    fsm->SetState("Menu", 0.0f);
    StepFrames(3);
    EXPECT_EQ(fsm->ActiveState(), nullptr) << "the destroyed cached state has no entry to be made from";
}

TEST_F(GameMonoStatesMachineTest, ADelayWaitsGameTime) {
    auto* fsm = MakeMachine();
    Engine::Subscription sub = fsm->OnStateChanged().Subscribe([&] { ++changes; });
    StepFrames(3);
    fsm->SetState("Shop", 0.5f);
    // 0.4 seconds is short of the 0.5 second delay and 0.4 + 0.2 = 0.6 is past it. The margin of
    // 0.1 on either side keeps the length of a frame from deciding the result.
    StepSeconds(0.4);
    EXPECT_EQ(changes, 1);
    StepSeconds(0.2);
    EXPECT_EQ(changes, 2);
}

}  // namespace
