// bench-libs: levels engine_physics
// The city's movers: one frame of 40 movers on a ring of way points, each casting its obstacle
// ray every frame (the check delay at 0, its worst case) against the others' bodies, with the
// animator speed parameters written (target: at most 200 us and no allocation).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "game/levels/city/BaseMovePoint.h"
#include "game/levels/city/MoveByPoints.h"

namespace {

using Tavrick::Mover::BaseMovePoint;
using Tavrick::Mover::MoveByPoints;

constexpr int kMovers = 40;
constexpr int kPoints = 16;
// The layer number is used in two forms: as it stands on the car bodies, and as the bit 1 << 9 =
// 512 in the movers' obstacle mask. Both must come from this constant, or the rays would look for
// a layer no car is on.
constexpr int kCarLayer = 9;

// Builds the ring in two passes, since a point can link to its neighbours only once all of them
// exist, and then adds the movers.
void BuildCity() {
    auto* city = Engine::GameObject::Create("City");
    std::vector<BaseMovePoint*> ring;
    for (int i = 0; i < kPoints; ++i) {
        // The points stand evenly on a circle of radius 80: i = 4 gives a quarter turn, which is
        // about (0, 0, 80).
        const float a = 2 * Engine::Mathf::PI * static_cast<float>(i) / kPoints;
        auto* p = Engine::GameObject::Create("Point", city->transform());
        p->transform()->SetPosition({80 * std::cos(a), 0, 80 * std::sin(a)});
        ring.push_back(p->AddComponent<BaseMovePoint>());
    }
    for (int i = 0; i < kPoints; ++i) {
        // Adding kPoints - 1 instead of subtracting 1 keeps the index from going negative: point 0
        // links to 15, 1 and 8.
        ring[i]->MoveNeiborgs.emplace_back(ring[(i + kPoints - 1) % kPoints]);
        ring[i]->MoveNeiborgs.emplace_back(ring[(i + 1) % kPoints]);
        ring[i]->MoveNeiborgs.emplace_back(ring[(i + kPoints / 2) % kPoints]);  // across the square
    }
    for (int m = 0; m < kMovers; ++m) {
        auto* go = Engine::GameObject::Create("Mover");
        // The object stays inactive until its body, pivot and fields are in place, so the mover is
        // switched on with its setup complete.
        go->SetActive(false);
        auto* body = Engine::GameObject::Create("Car", go->transform());
        body->layer = kCarLayer;
        body->AddComponent<Engine::BoxCollider>()->SetSize({2, 1.5f, 4});
        auto* pivot = Engine::GameObject::Create("Pivot", go->transform());
        auto* mover = go->AddComponent<MoveByPoints>();
        mover->MoveTarget = body->transform();
        mover->TargRotation = pivot->transform();
        mover->MoveSpeed = 10;
        mover->SpeedVariation = {0.8f, 1.2f};
        mover->AngleChangeSpeed = 4;
        // Even-numbered movers may reverse, so the 40 split into 20 that can and 20 that cannot.
        mover->CanReverseMove = m % 2 == 0;
        mover->ObstaclesCheckDelay = 0;
        mover->ObstaclesLayers = 1 << kCarLayer;
        mover->MoveAnimation = go->AddComponent<Engine::Animator>();
        mover->MoveAnimName = "Move";
        for (BaseMovePoint* p : ring) mover->AllPoints.emplace_back(p);
        go->SetActive(true);
    }
}

void BM_CityMoversFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    BuildCity();
    for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60);  // start, spread out, plans warmed
    long before = Tavrick::Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60);
        ++frames;
    }
    // Taken before the search below, so that the list it returns is not charged to the measured
    // frames.
    long allocations = Tavrick::Bench::Allocations() - before;
    int alive = 0, blocked = 0;
    // Counts the movers still present after the run and those that report an obstacle at that
    // moment. It is a snapshot of the last frame, not an average.
    for (MoveByPoints* m : Engine::FindObjectsOfType<MoveByPoints>()) {
        ++alive;
        blocked += m->HaveObstacle ? 1 : 0;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["movers"] = alive;
    state.counters["blocked"] = blocked;
    Engine::Reset();
}
BENCHMARK(BM_CityMoversFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
