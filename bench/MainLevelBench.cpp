// bench-libs: levels engine_physics
// A main-level frame at the fire with full traffic: the level with the shipped busiest sublevel,
// the truck stopped at the fire point, the traffic cars on the street, and the hose spraying
// over four spots while the finger is held and sweeps (target: median at most 1 ms, 99th
// percentile at most 2 ms, no allocation in a steady frame). The percentiles are of single
// frames, measured one by one.

#include <benchmark/benchmark.h>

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
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "platform/Haptics.h"

namespace {

using namespace Tavrick::Game::Levels;

void BM_MainLevelFireFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    RegisterTruck();
    RegisterMainLevel();
    auto* truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    truck->gameObject()->tag = "Player";
    Engine::GameObject* root = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>("Levels/MainLevel"));
    auto* level = root->GetComponent<LevelController>();
    level->SetSubLevel(level->TotalSubLevels() - 1);
    level->FirstRun();
    level->Activate();
    MainLevel* sub = level->CurrentSubLevel();
    FireQuench::FireController* fire = sub->firePoint.Get();
    // At the fire point: the arrival, the camera there, the pump on.
    truck->transform()->SetPosition(fire->FirePump()->transform()->position() - Engine::Vector3{0, 2.2f, 1});
    for (int i = 0; i < 30; ++i) Engine::Step(1.0f / 60);
    fire->OnFirePointDetected.Invoke();
    for (int i = 0; i < 1200 && !fire->FirePump()->_isActive; ++i) Engine::Step(1.0f / 60);
    // Spots that never go out, so the spray keeps striking them.
    for (auto& spot : fire->Spots()) spot->fireQuenchTime = 1e4f;
    auto& sim = Engine::Input::Simulated();
    sim.SetTouchSupported(true);  // a phone
    sim.TouchDown(0, {400, 300});
    // One whole sweep of the hose before measuring, as the measured frames sweep: every spot has
    // stepped many times, the water has reached its most particles and the finger has crossed
    // all it crosses, so what the frames reuse is in place and the frames measured are steady.
    float sweep = 0;
    for (int i = 0; i < 400; ++i) {
        sweep = sweep > 360 ? -360 : sweep + 2;
        sim.TouchMove(0, {400 + sweep, 300});
        Engine::Step(1.0f / 60);
    }
    auto& haptics = Platform::Haptics::Calls();
    haptics.reserve(8192);

    Tavrick::Bench::FrameTimes times;
    long before = Tavrick::Bench::Allocations();
    for (auto _ : state) {
        sweep = sweep > 360 ? -360 : sweep + 2;
        sim.TouchMove(0, {400 + sweep, 300});
        times.Time([] { Engine::Step(1.0f / 60); });
        if (haptics.size() > 8000) haptics.clear();
    }
    times.Report(state, Tavrick::Bench::Allocations() - before);
    state.counters["pump_active"] = fire->FirePump()->_isActive ? 1 : 0;
    state.counters["spraying"] = fire->FirePump()->_isMouseDown ? 1 : 0;
    long struck = 0;
    for (auto& spot : fire->Spots()) struck += spot->_firePower < 1.0f;
    state.counters["spots_struck"] = static_cast<double>(struck);
    sim.TouchUp(0);
    Engine::Reset();
}
BENCHMARK(BM_MainLevelFireFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
