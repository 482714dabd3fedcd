// bench-libs: sublevels
// BM_OverloadPouringFrame: one whole engine frame of the overload level while the finger is held
// and water runs from the tank into the truck under it (input step, pour, truck water and sides,
// the splash following the truck; target: at most 20 us, no allocation in a steady frame).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "game/sublevels/overload/H2OTank.h"
#include "game/sublevels/overload/LevelOverloadController.h"
#include "game/sublevels/overload/OverloadRegistration.h"
#include "game/sublevels/overload/OverloadSettings.h"

namespace {

using namespace Tavrick::Sublevels;

void BM_OverloadPouringFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    RegisterOverload();
    OverloadSettings settings;
    settings.truckPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/Truck");
    settings.overloadUIPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/UI");
    // So slow a pour that the tank never empties and the truck never fills while measured.
    settings.fillSpeed = 1e-7f;
    // The light haptic (a recorded call of the stand-in plugin) is not part of a steady frame.
    settings.waterFillTapticSecondsDelay = 1e9f;
    H2OTruckLevelModel sublevel;
    sublevel.waterTankMaxFill = 0.8f;
    sublevel.subLevels.resize(2);
    sublevel.subLevels[0].maxFill = 1.0f;
    sublevel.subLevels[1].maxFill = 1.0f;
    settings.levels = {sublevel};

    LevelOverloadController* level = nullptr;
    {
        Engine::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("Level");
        BuildLevelOverload(*root);
        level = root->GetComponent<LevelOverloadController>();
    }
    level->_settings = &settings;
    level->FirstRun();
    for (int i = 0; i < 240 && !(level->IsTurnOpen() && level->IsPlayStarted()); ++i) Engine::Step(1.0f / 60);
    for (int i = 0; i < 40; ++i) Engine::Step(1.0f / 60);  // past the start's input delay
    Engine::Input::Simulated().SetMousePosition({540, 900, 0});
    Engine::Input::Simulated().MouseDown(0);
    // Pouring long enough for the splash's particles to reach their steady count.
    for (int i = 0; i < 600; ++i) Engine::Step(1.0f / 60);

    long before = 0;
    long after = 0;
    bool first = true;
    for (auto _ : state) {
        Engine::Step(1.0f / 60);
        // Read inside the loop: the loop's own ending belongs to the benchmark library.
        after = Tavrick::Bench::Allocations();
        if (first) before = after, first = false;
    }
    const long allocations = after - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["pouring"] = level->_isPressed ? 1 : 0;
    Engine::Input::Simulated().MouseUp(0);
    Engine::Reset();
}
BENCHMARK(BM_OverloadPouringFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
