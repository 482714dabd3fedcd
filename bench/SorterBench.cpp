// bench-libs: sublevels
// BM_SorterPointerFrame: one pointer frame of the sorter with a piece in hand over a full
// shelf of 20 pieces: the ray's hit list, the drag and the drop-target search (target: at most
// 30 us, no allocation in a steady frame).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "game/sublevels/sorter/LevelSorting.h"
#include "game/sublevels/sorter/LevelSortingController.h"
#include "game/sublevels/sorter/SorterRegistration.h"
#include "game/sublevels/sorter/SortingElementContainer.h"

namespace {

using namespace Tavrick::Sublevels;

void BM_SorterPointerFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Engine::Resources::RegisterPrefab(SortingCellPath(0), [](Engine::GameObject& root) { BuildSortingCell(root, 4); });
    SorterShelfLayout shelf;
    shelf.variants.emplace_back();
    // Every cell holds a piece.
    const std::string full = R"({"colorsRow_0":[0,1,2,3],"colorsRow_1":[1,2,3,4],"colorsRow_2":[2,3,4,0],)"
                             R"("colorsRow_3":[3,4,0,1],"colorsRow_4":[4,0,1,2]})";
    Engine::GameObject* root = nullptr;
    {
        Engine::BuildScope scope;
        root = Engine::GameObject::Create("LevelSorting");
        BuildLevelSorting(*root, shelf, {full});
    }
    auto* level = root->GetComponent<LevelSorting>();
    LevelSortingController* controller = level->_levelSortingController.Get();
    level->FirstRun();
    Engine::Step(1.0f / 60);
    level->Activate();
    controller->lockInput = true;  // the frames below are driven by hand
    const Engine::Camera* camera = controller->_targetCamera.Get();
    auto screen = [&](int c, int r) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(controller->Cell(c, r)->transform()->position());
        return Engine::Vector2{p.x, p.y};
    };
    const Engine::Vector2 from = screen(1, 2);
    const Engine::Vector2 to = screen(2, 3);
    Engine::Input::Simulated().TouchDown(0, from);
    Engine::Input::Update();
    controller->ProcessPointer();
    Engine::Input::Simulated().TouchMove(0, to);
    Engine::Input::Update();
    // One sweep over the finger's path first: the kept buffers reach the largest hit list.
    for (int i = 0; i <= 21; ++i) {
        Engine::Input::Simulated().TouchMove(0, {to.x + static_cast<float>(i), to.y});
        Engine::Input::Update();
        controller->ProcessPointer();
    }
    int hits = 0;
    long before = 0;
    bool first = true;
    float wobble = 0;
    for (auto _ : state) {
        if (first) before = Tavrick::Bench::Allocations(), first = false;
        wobble = wobble > 20 ? 0 : wobble + 1;
        Engine::Input::Simulated().TouchMove(0, {to.x + wobble, to.y});
        Engine::Input::Update();
        controller->ProcessPointer();
        benchmark::DoNotOptimize(controller->_currentHighlightedContainer.Get());
        ++hits;
    }
    // Read before the counters are set: each new counter allocates its entry.
    const long allocations = Tavrick::Bench::Allocations() - before;
    state.counters["dragging"] = controller->_isDragging ? 1 : 0;
    state.counters["allocations"] = static_cast<double>(allocations);
    Engine::Input::Simulated().TouchUp(0);
    Engine::Reset();
    Engine::Resources::Unregister(SortingCellPath(0));
}
BENCHMARK(BM_SorterPointerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
