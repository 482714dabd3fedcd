// bench-libs: levels
// Level progression figures: a won level's `SetupNextLevel` then `NextLevel` to the prepared
// next level, over six kinds and six level objects with the save request (target: at most 100 us).

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/game/levels/LevelDoubles.h"

namespace {

using Tavrick::LevelRemoteData;
using Tavrick::LevelType;

// Times the move from a won level to the next on a manager built over a test scene. Each pass
// prepares the next level with `SetupNextLevel` and then enters it with `NextLevel`, so the calls
// stay paired and in that order. A subscriber counts the moves, which gives the loop a result to
// keep.
void BM_WinToNextLevel(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    LevelsTest::MemorySaves saves;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    // The index lists fit the sizes: Main has 10 and runs 0 to 9, Bonus has 3 and runs 0 to 2.
    // Main is listed twice, so the lists hold 10+5+10+5+5+5+3 = 43 entries.
    LevelsTest::SceneSpec scene{{{LevelType::Main, 10},
                                 {LevelType::Tangle, 5},
                                 {LevelType::Sorter, 5, false, true},
                                 {LevelType::Shooting, 5},
                                 {LevelType::Overload, 5, false, true},
                                 {LevelType::Bonus, 3}},
                                {LevelRemoteData("Main", "0,1,2,3,4,5,6,7,8,9"), LevelRemoteData("Tangle", "0,1,2,3,4"),
                                 LevelRemoteData("Main", "0,1,2,3,4,5,6,7,8,9"), LevelRemoteData("Sorter", "0,1,2,3,4"),
                                 LevelRemoteData("Shooting", "0,1,2,3,4"), LevelRemoteData("Overload", "0,1,2,3,4"),
                                 LevelRemoteData("Bonus", "0,1,2")}};
    auto* manager = LevelsTest::MakeManager(scene);
    int nextLevels = 0;
    auto sub = manager->OnNextLevel.Subscribe([&] { ++nextLevels; });
    for (auto _ : state) {
        manager->SetupNextLevel();
        manager->NextLevel();
    }
    benchmark::DoNotOptimize(nextLevels);
    state.counters["shown"] = manager->CurrentLastLevel();
    // Both resets run while `saves` is still alive, because the locator was given its address.
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(BM_WinToNextLevel);

}  // namespace
