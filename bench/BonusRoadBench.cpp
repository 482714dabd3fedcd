// bench-libs: sublevels levels engine_physics
// A bonus-road frame while driving: the level object over a long road with side rails, crates
// and coins standing beside the line the truck keeps, the real truck driving in the bonus view
// with the finger held (target: median within the main level's 1 ms, no
// allocation in a steady frame). The percentiles are of single frames, measured one by one.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/TruckRegistration.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/bonus/BonusRoadLayout.h"
#include "platform/Haptics.h"
#include "tests/game/levels/LevelDoubles.h"

namespace {

using Tavrick::Sublevels::BonusLevelController;
using Tavrick::Sublevels::BonusRoad;

// The shipped bonus speed factor.
class BonusSpeed : public LevelsTest::OrderOnlyGameData {
public:
    float GetBaseBonusSpeed() const override { return 18; }
};

BonusRoad LongRoad() {
    BonusRoad road;
    const float length = 3000;
    road.finish.position = {0, 0, length};
    road.ground = {{0, -0.5f, length / 2}, {26, 1, length + 40}, 0};
    road.barriers.push_back({{-8.5f, 1, length / 2}, {1, 2, length + 40}, 0});
    road.barriers.push_back({{8.5f, 1, length / 2}, {1, 2, length + 40}, 0});
    for (int i = 0; i < 40; ++i) {
        const float z = 20.0f + 25.0f * static_cast<float>(i);
        road.barriers.push_back({{i % 2 ? 6.0f : -6.0f, 1, z}, {1.5f, 2, 1.5f}, 0});
        road.coins.push_back({{i % 2 ? -4.5f : 4.5f, 1.3f, z}, 1 + i % 5});
    }
    return road;
}

void BM_BonusRoadFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    static BonusSpeed data;
    Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&data);
    Tavrick::Game::Levels::RegisterTruck();
    auto* truck = Engine::Instantiate<Tavrick::Game::Levels::FireTruckControllerV2>(
        *Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    truck->gameObject()->tag = "Player";
    Engine::GameObject* root = Engine::GameObject::Create("LevelBonus");
    root->SetActive(false);
    auto* level = root->AddComponent<BonusLevelController>();
    level->StuckDelay = 3;
    Engine::GameObject* road = Engine::GameObject::Create("Road", root->transform());
    road->SetActive(false);
    Tavrick::Sublevels::BuildBonusRoad(*road, LongRoad());
    root->SetActive(true);
    level->FirstRun();
    Engine::Step(1.0f / 60);
    level->Activate();
    for (int i = 0; i < 600 && !truck->_inputEnabled; ++i) Engine::Step(1.0f / 60);
    auto& sim = Engine::Input::Simulated();
    sim.SetTouchSupported(true);  // a phone
    sim.TouchDown(0, {400, 200});
    // Up to speed first.
    for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60);
    auto& haptics = Platform::Haptics::Calls();
    haptics.reserve(8192);

    Tavrick::Bench::FrameTimes times;
    long before = Tavrick::Bench::Allocations();
    for (auto _ : state) {
        // Kept on the road: back to its first part before the finish (between the timed frames).
        if (truck->transform()->position().z > 2500) {
            Engine::Vector3 p = truck->transform()->position();
            truck->transform()->SetPosition({p.x, p.y, 100});
        }
        sim.TouchMove(0, {400.0f, 200});
        times.Time([] { Engine::Step(1.0f / 60); });
        if (haptics.size() > 8000) haptics.clear();
    }
    times.Report(state, Tavrick::Bench::Allocations() - before);
    state.counters["speed"] = truck->CurrSpeed();
    state.counters["at_m"] = truck->transform()->position().z;
    state.counters["running"] = level->gameObject()->activeSelf() && truck->_inputEnabled ? 1 : 0;
    state.counters["coins_paid"] = level->CollectedCoins;
    sim.TouchUp(0);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(BM_BonusRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
