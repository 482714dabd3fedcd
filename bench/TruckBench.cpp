// bench-libs: levels engine_physics
// The player's truck: one frame of the truck while the finger is held (input, vehicle inputs,
// both needles, the drive haptic timer) and a camera blend runs (target: at most 20 us and no
// allocation). BM_TruckFrame is the truck's own frame over a stand-in vehicle; BM_TruckOnRoad
// is the registered prefab on a road, the physics step and its contact reports included.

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
#include "game/levels/truck/Speedometer.h"
#include "platform/Haptics.h"
#include "tests/game/levels/truck/FakeVehicle.h"

namespace {

using namespace Tavrick::Game::Levels;

// Builds the truck by hand instead of from its prefab, so the vehicle can be a fake with a set
// speed and engine rate. Everything is wired while the object is inactive, then warmed up before
// allocations are counted.
void BM_TruckFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    auto* go = Engine::GameObject::Create("Truck");
    go->SetActive(false);
    auto* vehicle = go->AddComponent<Testing::FakeVehicle>();
    vehicle->kmh = 40;
    vehicle->rpm = 0.8f * vehicle->maxRpm;
    for (SpeedometerType type : {SpeedometerType::RPM, SpeedometerType::KMH}) {
        auto* needle = Engine::GameObject::Create("Needle", go->transform())->AddComponent<Speedometer>();
        needle->type = type;
        needle->_maxAngle = -240;
    }
    auto* cameraGo = Engine::GameObject::Create("Camera", go->transform());
    auto* camera = cameraGo->AddComponent<CameraController>();
    // Created without a parent, unlike the needles and the camera, so the blend's target is not a
    // child of the truck.
    auto* far = Engine::GameObject::Create("Far")->transform();
    far->SetPosition({0, 50, -500});
    camera->_backSnapTarget = far;
    camera->_changeStateDuration = 1e-4f;  // runs for the whole measurement
    auto* truck = go->AddComponent<FireTruckControllerV2>();
    truck->_controller = static_cast<Engine::IVehicleController*>(vehicle);
    truck->cameraController = camera;
    // Activated only now, when the vehicle, needles and camera references are all set, so no
    // component wakes half wired.
    go->SetActive(true);
    truck->EnableCamera();
    camera->ChangeState(CameraState::BackFireTruckBonus, true, 0);
    truck->_inputEnabled = true;
    Engine::Input::Simulated().TouchDown(0, {400, 200});
    // Ten frames with the finger already down let first-use allocations happen before the count
    // starts.
    for (int i = 0; i < 10; ++i) Engine::Step(1.0f / 60);
    auto& haptics = Platform::Haptics::Calls();
    // Recorded haptic calls must not make the list grow during the count. Clearing keeps the
    // reserved storage, and a list of exactly 4000 entries, which is not yet cleared, still has 96
    // free places for the next frame.
    haptics.reserve(4096);
    long before = Tavrick::Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60);
        if (haptics.size() > 4000) haptics.clear();
        ++frames;
    }
    // Taken before any counter is set, because adding a counter allocates its entry.
    long allocations = Tavrick::Bench::Allocations() - before;
    // An average, so rare allocations show as a fraction: 3 in 1000 frames give 0.003.
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // 1 means the blend was still running after the last frame; 0 means some measured frames went
    // without it.
    state.counters["blending"] = camera->IsBlending() ? 1 : 0;
    state.counters["gas"] = vehicle->gas;
    Engine::Input::Simulated().TouchUp(0);
    Engine::Reset();
}
BENCHMARK(BM_TruckFrame)->Unit(benchmark::kMicrosecond);

// Here the prefab brings its own vehicle and camera, so only the blend, the input flag and the
// touch are set from outside.
void BM_TruckOnRoad(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    RegisterTruck();
    auto* road = Engine::GameObject::Create("Road");
    // The box is 1 high and centred at -0.5, which puts the road surface at height 0. Its length
    // leaves 50,000 units to either side of the origin, so that a long run does not reach the end.
    road->transform()->SetPosition({0, -0.5f, 0});
    road->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 100000});
    // The loaded prefab is dereferenced at once, so RegisterTruck has to come first.
    auto* truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    truck->EnableCamera();
    for (int i = 0; i < 10; ++i) Engine::Step(1.0f / 60);
    CameraController* camera = truck->cameraController.Get();
    // A blend so slow that it runs for the whole measurement.
    camera->_changeStateDuration = 1e-4f;
    camera->ChangeState(CameraState::BackFireTruckBonus, true, 0);
    truck->_inputEnabled = true;
    Engine::Input::Simulated().TouchDown(0, {400, 200});
    // Two seconds of game time with the finger held, so that the count starts with the truck under
    // way and not at the moment of the press.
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
    // Shows whether the truck was really driving; a value near 0 would mean that a standing truck
    // was measured.
    state.counters["speed_kmh"] = truck->CurrSpeed();
    Engine::Input::Simulated().TouchUp(0);
    Engine::Reset();
}
BENCHMARK(BM_TruckOnRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
