// bench-libs: levels
// A frame of the game scene in `InGame` with an idle level being played (the tap given, nothing
// moving): its time and the heap allocations it makes (none expected).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/states/MainUIStatesController.h"
#include "tests/game/levels/LevelDoubles.h"

namespace {

/// A level that shows the tap overlay when prepared and then stands still.
class IdleLevel : public LevelsTest::TestLevel {
public:
    void FirstRun() override {
        if (auto* overlay = Tavrick::Helpers::TapToPlay1::Instance())
            overlay->Show(true, std::string(Tavrick::GameConstants::TapToPlayLabel), false);
    }
};

void BM_GameSceneInGameFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    LevelsTest::MemorySaves saves;
    LevelsTest::OrderOnlyGameData gameData;
    gameData.levels = {Tavrick::LevelRemoteData("Main", "0,1,2,3,4")};
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
    Tavrick::Game::Levels::ResetGameSceneForTests();
    Tavrick::Game::Levels::AddGameSceneLevel("Level1-Main", [](Engine::GameObject& go) { go.AddComponent<IdleLevel>(); });
    Tavrick::Game::Levels::RegisterGameScene();
    Engine::SceneManager::LoadScene(1);
    const float dt = 1.0f / 60;
    for (int i = 0; i < 5; ++i) Engine::Step(dt);
    Tavrick::Helpers::TapToPlay1::Instance()->Hide(true);
    // Let the start of play settle (first routines, tweens, the banner's frame).
    for (int i = 0; i < 120; ++i) Engine::Step(dt);
    auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
    if (!states || states->CurrentState() != Tavrick::UI::States::MainUIState::InGame) {
        state.SkipWithError("the game scene is not in InGame");
        return;
    }
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = Tavrick::Bench::Allocations();
        Engine::Step(dt);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    Engine::Reset();
    Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    Tavrick::Game::Levels::ResetGameSceneForTests();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(BM_GameSceneInGameFrame);

}  // namespace
