// bench-libs: levels engine_physics
// The player's truck: one frame of the registered truck on a road while the finger is held
// (input, vehicle inputs, both needles, the drive haptic timer) and a camera blend runs.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "platform/Haptics.h"

namespace {

using namespace Tavrick::Game::Levels;

void BM_TruckFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    RegisterTruck();
    auto* road = Engine::GameObject::Create("Road");
    road->transform()->SetPosition({0, -0.5f, 0});
    road->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 100000});
    auto* truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    truck->EnableCamera();
    for (int i = 0; i < 10; ++i) Engine::Step(1.0f / 60);
    CameraController* camera = truck->cameraController.Get();
    // A blend so slow that it runs for the whole measurement.
    camera->_changeStateDuration = 1e-4f;
    camera->ChangeState(CameraState::BackFireTruckBonus, true, 0);
    truck->_inputEnabled = true;
    Engine::Input::Simulated().TouchDown(0, {400, 200});
    for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60);
    auto& haptics = Platform::Haptics::Calls();
    haptics.reserve(4096);
    long before = Tavrick::Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60);
        if (haptics.size() > 4000) haptics.clear();
        ++frames;
    }
    long allocations = Tavrick::Bench::Allocations() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["blending"] = camera->IsBlending() ? 1 : 0;
    state.counters["speed_kmh"] = truck->CurrSpeed();
    Engine::Input::Simulated().TouchUp(0);
    Engine::Reset();
}
BENCHMARK(BM_TruckFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
