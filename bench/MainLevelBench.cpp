// bench-libs: levels engine_physics
// Main-level frames over the growth of what sleeps in the city: parked cars and static blocks.
// The frames of real attempts (driving, the key, the fire with its traffic) are timed in
// GameBench (BM_LevelKindFrames, BM_MainLevelFireFrame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/fire/FireSpotController.h"
#include "game/levels/main/LevelController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/main/MainLevelLayout.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "platform/Haptics.h"

namespace {

using namespace Tavrick::Game::Levels;

/// The shipped busiest sublevel with `cars` parked cars (beside the street, behind the blocks)
/// and `blocks` static city blocks (the shipped ones, then more beyond the street).
MainLevelLayout GrownLayout(int cars, int blocks) {
    std::optional<MainLevelLayout> layout;
    for (Engine::TextAsset* text : Engine::Resources::LoadAll<Engine::TextAsset>(MainLayoutsFolder)) {
        std::optional<MainLevelLayout> read = ReadMainLevelLayout(text->text, nullptr);
        if (read && (!layout || read->blocks.size() + read->traffic.size() >
                                    layout->blocks.size() + layout->traffic.size()))
            layout = std::move(read);
    }
    if (!layout) return {};
    layout->traffic.clear();
    for (int i = 0; i < cars; ++i) {
        LayoutCar car;
        car.position = {(i % 2 ? -22.0f : 22.0f), 0.0f, -20.0f + 6.0f * static_cast<float>(i / 2)};
        layout->traffic.push_back(car);
    }
    layout->blocks.resize(std::min(layout->blocks.size(), static_cast<size_t>(blocks)));
    for (int i = static_cast<int>(layout->blocks.size()); i < blocks; ++i) {
        LayoutBox block;
        const int column = i % 8, row = i / 8;
        block.center = {(column % 2 ? -1.0f : 1.0f) * (40.0f + 6.0f * static_cast<float>(column / 2)), 2.0f,
                        -30.0f + 4.0f * static_cast<float>(row)};
        block.size = {4, 4, 3};
        layout->blocks.push_back(block);
    }
    return *layout;
}

/// A main-level frame as the level stands while the truck waits at its spawn: every parked car
/// asleep, the city's static blocks around. Args: parked cars, static blocks (target: 64 cars
/// at most 40 us a frame). The growth from one argument to the next is the cost of what sleeps.
void BM_MainLevelSleepingFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    RegisterTruck();
    RegisterMainLevel();
    const MainLevelLayout layout =
        GrownLayout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::GameObject* holder = Engine::GameObject::Create("Level");
    MainLevel* sub = BuildMainSubLevel(layout, holder->transform());
    if (!sub) {
        state.SkipWithError("the layout did not build");
        return;
    }
    auto* truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    truck->gameObject()->tag = "Player";
    truck->transform()->SetPosition(sub->fireTruckSpawnPoint.Get()->position());
    sub->gameObject()->SetActive(true);
    // The cars settle on the ground and fall asleep.
    for (int i = 0; i < 300; ++i) Engine::Step(1.0f / 60);
    Tavrick::Bench::FrameTimes times;
    const long before = Tavrick::Bench::Allocations();
    for (auto _ : state) times.Time([] { Engine::Step(1.0f / 60); });
    times.Report(state, Tavrick::Bench::Allocations() - before);
    state.counters["cars"] = static_cast<double>(layout.traffic.size());
    state.counters["blocks"] = static_cast<double>(layout.blocks.size());
    Engine::Reset();
}
BENCHMARK(BM_MainLevelSleepingFrame)
    ->Args({0, 11})
    ->Args({16, 11})
    ->Args({64, 11})
    ->Args({0, 128})
    ->Args({0, 512})
    ->Args({64, 512})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
