// bench-libs: sublevels
// The sublevel kinds' hot frames. BM_TangleFrame: a tangle yard of four hoses of 30 links
// lying across each other on the ground, one frame (physics step, contacts, completion check;
// target: at most 0.5 ms). BM_ShooterArc: the arc preview of 300 points with its markers,
// recomputed as while the finger is held (target: at most 50 us, no allocation after the first
// arc). BM_OutlineRecording: the outline caster recording both command buffers for 10 objects
// (target: at most 30 us, no allocation).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/SublevelsRegistration.h"
#include "game/sublevels/outline/OutlineCaster.h"
#include "game/sublevels/outline/OutlineObject.h"
#include "game/sublevels/shooter/ShootingTriggerHighlight.h"
#include "game/sublevels/shooter/TrajectorySimulation.h"
#include "game/sublevels/tangle/LevelTangleController.h"
#include "game/sublevels/tangle/RopeController.h"

namespace {

using namespace Tavrick::Sublevels;
using Engine::Vector3;

void BM_TangleFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->tag = "Ground";
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    TangleLayout layout;
    for (int i = 0; i < 5; ++i) layout.hydrants.push_back({-6.0f + 3.0f * i, 0, 0});
    // Each hose runs to the hydrant on the far side, so all four cross in the middle.
    const int to[4] = {4, 3, 1, 0};
    for (int i = 0; i < 4; ++i) {
        HoseLayout hose;
        hose.type = i + 1;
        hose.hydrant = to[i];
        hose.fighter = {-6.0f + 4.0f * i, 0, 6};
        hose.length = 12;
        hose.segments = 30;
        layout.hoses.push_back(hose);
    }
    Engine::GameObject* root = nullptr;
    {
        Engine::BuildScope scope;  // as a template is built: the ropes wake with their settings
        root = Engine::GameObject::Create("Yard");
        BuildTangleYard(*root, layout);
    }
    auto* yard = root->GetComponent<LevelTangleController>();
    yard->FirstRun();
    yard->Activate();
    for (int i = 0; i < 180; ++i) Engine::Step(1.0f / 60);  // the hoses settle on each other
    int touching = 0;
    int links = 0;
    for (const auto& rope : yard->_ropes) {
        touching += rope->IsCollidingRope() ? 1 : 0;
        links += static_cast<int>(rope->_links.size());
    }
    state.counters["links"] = links;
    for (auto _ : state) Engine::Step(1.0f / 60);
    state.counters["hoses_touching"] = touching;
    Engine::Reset();
}
BENCHMARK(BM_TangleFrame)->Unit(benchmark::kMicrosecond);

void BM_ShooterArc(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Engine::Resources::RegisterPrefab("Bench/Marker", [](Engine::GameObject& r) {
        r.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        r.AddComponent<ShootingTriggerHighlight>();
    });
    Engine::GameObject* go = Engine::GameObject::Create("Preview");
    go->transform()->SetPosition({0, 1.5f, 0});
    auto* preview = go->AddComponent<TrajectorySimulation>();
    preview->lineRenderer = go->AddComponent<Engine::LineRenderer>();
    preview->trajectoryPointSphere = Engine::Resources::Load<Engine::Prefab>("Bench/Marker");
    preview->multiplyRatio = 0.2f;
    preview->bottomBoundaryY = -1000;  // every arc uses all 300 points
    float aim = 0;
    preview->SimulatePath({1, 6, -5}, 0.2f);
    long before = 0;
    bool first = true;
    for (auto _ : state) {
        // Counted from the second frame on: the harness itself may allocate as its loop starts.
        if (first) before = Tavrick::Bench::Allocations(), first = false;
        aim += 0.001f;
        preview->SimulatePath({1 + aim, 6, -5 - aim}, 0.2f);
        benchmark::DoNotOptimize(preview->numSegments);
    }
    // Read before the counters are set: each new counter allocates its entry.
    const long allocations = Tavrick::Bench::Allocations() - before;
    state.counters["points"] = preview->numSegments;
    state.counters["allocations"] = static_cast<double>(allocations);
    Engine::Reset();
    Engine::Resources::Unregister("Bench/Marker");
}
BENCHMARK(BM_ShooterArc)->Unit(benchmark::kMicrosecond);

void BM_OutlineRecording(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    OutlineCaster::RegisterShader();
    Engine::GameObject* cam = Engine::GameObject::Create("Camera");
    cam->AddComponent<Engine::Camera>();
    auto* caster = cam->AddComponent<OutlineCaster>();
    std::vector<std::unique_ptr<Engine::Material>> materials;
    for (int i = 0; i < 10; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Bin");
        go->SetActive(false);
        materials.push_back(std::make_unique<Engine::Material>(Engine::Shader::Standard()));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(materials.back().get());
        go->AddComponent<OutlineObject>()->_transparent = (i % 2) == 0;
        go->SetActive(true);
    }
    caster->DrawBuffer();
    long before = 0;
    bool first = true;
    for (auto _ : state) {
        if (first) before = Tavrick::Bench::Allocations(), first = false;
        caster->DrawBuffer();
        benchmark::DoNotOptimize(caster->buffer->commands().size());
    }
    const long allocations = Tavrick::Bench::Allocations() - before;
    state.counters["commands"] = static_cast<double>(caster->buffer->commands().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    Engine::Reset();
}
BENCHMARK(BM_OutlineRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
