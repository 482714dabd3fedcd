/*
 * Steps the game state machine by frames and checks when it enters and leaves states, then does
 * the same for the service that preloads the game scene. The state machine runs under a loader and
 * takes its first state from a configuration; later states are requested with SetState and wait
 * until the current one is ready to exit.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/startup/GameFsmService.h"
#include "tests/framework/StartupFixture.h"

using Engine::LogType;
using namespace StartupTest;

namespace {

// A state that counts its entries and exits and lets the test decide, through the ready flag, when
// it may be left.
class HoldState : public Tavrick::BaseGameState {
public:
    void OnEnter() override { ++enters; }
    void OnExit() override { ++exits; }
    void Release() { _isReadyToExit = true; }
    void Hold() { _isReadyToExit = false; }
    int enters = 0, exits = 0;
};

class GameFsmServiceTest : public StartupFixture {};

TEST_F(GameFsmServiceTest, StartsAtInitAndLoadsMain) {
    int mainBuilt = 0;
    Engine::SceneManager::RegisterScene(7, "Main", [&](Engine::Scene) { ++mainBuilt; });
    Engine::Resources::Register("Test/GameStates", std::make_unique<Tavrick::GameStatesFsmConfig>());
    auto* config = Engine::Resources::Load<Tavrick::GameStatesConfig>("Test/GameStates");
    Tavrick::GameFsmService* fsm = nullptr;
    MakeLoader([&](Engine::GameObject& root) {
        fsm = Child(root, "GameFsm").AddComponent<Tavrick::GameFsmService>();
        // Set inside the build callback, since the start state is looked up before MakeLoader
        // returns. The next test leaves it out and finds the error logged by then.
        fsm->_config = config;
    });
    EXPECT_TRUE(fsm->IsLoaded());
    ASSERT_TRUE(StepUntil([&] { return mainBuilt == 1; }, 30));
    EXPECT_TRUE(logs.Has(LogType::Log, "GameFSM changed from null-->InitGameState"));
    EXPECT_TRUE(logs.Has(LogType::Log, "GameFSM changed from InitGameState-->StartGameState"));
}

TEST_F(GameFsmServiceTest, NullStatesAreRefusedAndAStateLeavesOnlyWhenReady) {
    Tavrick::GameFsmService* fsm = nullptr;
    MakeLoader([&](Engine::GameObject& root) {
        fsm = Child(root, "GameFsm").AddComponent<Tavrick::GameFsmService>();
    });
    EXPECT_TRUE(logs.Has(LogType::Error, "GameState is null")) << "no configuration: no start state";
    auto first = std::make_shared<HoldState>();
    auto second = std::make_shared<HoldState>();
    fsm->SetState(first);
    StepFrames(2);
    ASSERT_EQ(fsm->CurrentState(), first.get());
    first->Hold();
    fsm->SetState(second);
    StepFrames(10);
    // The request is held back, not dropped: after Release the switch to second happens without
    // another SetState call.
    EXPECT_EQ(first->exits, 0);
    EXPECT_EQ(fsm->CurrentState(), first.get());
    first->Release();
    StepFrames(3);
    EXPECT_EQ(first->exits, 1);
    EXPECT_FALSE(first->SetState) << "cleared before its exit";
    EXPECT_EQ(fsm->CurrentState(), second.get());
    EXPECT_EQ(second->enters, 1);
}

TEST_F(GameFsmServiceTest, PreloadReportsLoadedBeforeTheGameSceneActivates) {
    int built = 0;
    Engine::SceneManager::RegisterScene(1, "Game", [&](Engine::Scene) { ++built; });
    Tavrick::LoadGameSceneService* preload = nullptr;
    Engine::GameObject* root = Engine::GameObject::Create("Preload");
    // Keeps the component alive through the scene change that it sets off itself.
    Engine::DontDestroyOnLoad(root);
    preload = root->AddComponent<Tavrick::LoadGameSceneService>();
    ASSERT_TRUE(StepUntil([&] { return preload->IsLoaded(); }, 60));
    // The order is the point: the service counts as loaded while the old scene is still active,
    // and the switch follows within ten more frames.
    EXPECT_NE(Engine::SceneManager::GetActiveScene().name(), "Game");
    ASSERT_TRUE(StepUntil([&] { return Engine::SceneManager::GetActiveScene().name() == "Game"; }, 10));
    EXPECT_EQ(built, 1);
}

}  // namespace
