// bench-libs: levels
// Level-complete screen figures: one frame of the reward roulette braking with 15 cards on its
// strip (target: at most 20 us and no heap allocation); entering the level-complete view of the
// game scene up to the start of the claimed coins' 25-icon flight (target: at most 300 us).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/complete/LevelCompleteScene.h"
#include "game/levels/complete/LevelCompleteUI.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/game/levels/LevelDoubles.h"
#include "tests/game/levels/complete/CompleteFakes.h"
#include "tests/game/levels/complete/RouletteDoubles.h"
#include "tests/game/levels/complete/ScriptedAds.h"
#include "ui/effects/FlyUIElementEffects.h"

namespace {

// Asks the roulette to stop and then keeps it from finishing, so that every measured frame is a
// braking one. Setting the speed multiplier again happens outside the counted span but inside the
// timed one.
void BM_RouletteBrakingFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::MonoHelper::ResetForTests();
    // The prefab is owned here and the roulette gets a bare pointer to it, so card must live until
    // the engine reset at the end.
    auto card = CompleteTest::MakeCardPrefab();
    CompleteTest::RouletteScript* roulette = CompleteTest::MakeRoulette(card.get());
    roulette->gameObject()->SetActive(true);
    roulette->StopScrolling();
    // One uncounted step lets the stop request take effect before the figures start.
    Engine::Step(1.0f / 60);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        // Kept braking: the speed back to full now and then, so the stop never comes.
        if (frames % 120 == 0) roulette->SpeedMultiper = 1.0f;
        const long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["cards"] = static_cast<double>(roulette->elements.size());
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // Checks that the right thing was measured: it reads 1 only if the strip is still scrolling
    // with a stop requested. A roulette that came to rest during the run shows 0.
    state.counters["braking"] = roulette->isScrolling && roulette->NeedToStop ? 1 : 0;
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(BM_RouletteBrakingFrame);

/// A level that shows the tap overlay when prepared and then stands still.
class IdleLevel : public LevelsTest::TestLevel {
public:
    // The overlay is looked up when the level runs, and a scene without one is tolerated here.
    void FirstRun() override {
        if (auto* overlay = Tavrick::Helpers::TapToPlay1::Instance())
            overlay->Show(true, std::string(Tavrick::GameConstants::TapToPlayLabel), false);
    }
};

// Times two calls only: the state change and the ad answer that follows it. Everything that brings
// the scene back to play is done with the timer paused, so the engine steps of the flight and of
// the next level's preparation are not in the figure.
void BM_EnterLevelCompleteToFlight(benchmark::State& state) {
    using Tavrick::UI::States::MainUIState;
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    // The fakes are locals bound by address, so the locator is reset at the end of the function
    // while they still exist.
    LevelsTest::MemorySaves saves;
    LevelsTest::OrderOnlyGameData gameData;
    gameData.levels = {Tavrick::LevelRemoteData("Main", "0,1,2,3,4")};
    CompleteTest::ScriptedAds ads;
    ItemsTest::FakeWallet wallet;
    CompleteTest::FakeMetaRoom meta;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&meta);
    Tavrick::Game::Levels::ResetGameSceneForTests();
    // The level factory is registered before the scene is loaded, as the level has to be known by
    // the time the scene asks for it.
    Tavrick::Game::Levels::AddGameSceneLevel("Level1-Main", [](Engine::GameObject& go) { go.AddComponent<IdleLevel>(); });
    Tavrick::Game::Levels::RegisterGameScene();
    Tavrick::Game::Levels::RegisterLevelComplete();
    Engine::SceneManager::LoadScene(1);
    const float dt = 1.0f / 60;
    for (int i = 0; i < 5; ++i) Engine::Step(dt);
    // The level has put up the tap overlay by now. Hiding it and stepping on lets the game reach
    // the InGame state that is checked below.
    Tavrick::Helpers::TapToPlay1::Instance()->Hide(true);
    for (int i = 0; i < 10; ++i) Engine::Step(dt);
    auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
    // Each lookup passes a null on, so a missing controller ends in a null view and a null fly.
    // The check below tests view first, which makes the later use of states valid.
    auto* view = states ? states->GetViewState<Tavrick::UI::States::LevelCompleteUI>() : nullptr;
    auto* cross = states ? states->GetCrossViewState<Tavrick::UI::States::CrossViewUI>() : nullptr;
    auto* fly = cross ? cross->FlyUiElementEffect() : nullptr;
    if (!view || !fly || states->CurrentState() != MainUIState::InGame) {
        state.SkipWithError("the game scene has no level-complete view");
        return;
    }
    int flights = 0;
    // The subscription object is kept in a variable for the whole loop, and its handler writes to
    // the local flights, which is declared before it.
    auto started = fly->OnFlyElementStartEvent().Subscribe([&](int, int total) { flights = total; });
    for (auto _ : state) {
        // The first pass is in play already and skips the wait. Later passes start on the
        // level-complete screen and step until play returns, for at most 600 frames, or ten
        // seconds of game time.
        state.PauseTiming();
        // The flight lands, the screen moves on and the next level is prepared.
        for (int i = 0; i < 600 && states->CurrentState() != MainUIState::InGame; ++i) Engine::Step(dt);
        for (int i = 0; i < 3; ++i) Engine::Step(dt);
        // The fake wallet's list of additions is emptied so it does not grow from pass to pass.
        wallet.additions.clear();
        state.ResumeTiming();
        // The view is entered first, then given its answer directly. A finished ad is reported by
        // hand, so no request or waiting frame is part of the time.
        states->SetState(MainUIState::LevelComplete);
        view->OnAdsCallback({Tavrick::Wrappers::AdsShowState::Complete, true, Tavrick::PLACE::LevelComplete});
    }
    // The icon count is derived from the reward at two coins an icon: a reward of 50 gives 25.
    state.counters["icons"] = view->numCoinsReward / 2;
    benchmark::DoNotOptimize(flights);
    Engine::Reset();
    Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    Tavrick::Game::Levels::ResetGameSceneForTests();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(BM_EnterLevelCompleteToFlight);

}  // namespace
