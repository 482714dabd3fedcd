// bench-libs: engine_tween
// Tween figures: one frame of running tweens (transform, value and sequence tweens mixed, some
// looping), per tween, and the heap allocations such a frame makes (none expected).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include "bench/AllocationCounter.h"

namespace {

using namespace Engine;

// `count` top-level tweens, all looping so every one runs in every frame measured: per group
// of ten, four transform tweens, one sequence of two value tweens and a callback, and five
// value tweens.
void StartTweens(int count, std::vector<float>& values) {
    values.assign(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count / 10; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        Tweens::Move(t, {1, 2, 3}, 10.0f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(t, 2.0f, 5.0f).SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalRotate(t, {0, 0, 90}, 10.0f).SetEase(Ease::OutBack).SetLoops(-1);
        Tweens::Jump(t, {0, 0, 5}, 1.0f, 3, 10.0f).SetLoops(-1, LoopType::Yoyo);
        float* a = &values[static_cast<size_t>(i) * 10];
        Tweens::NewSequence()
            .Append(Tweens::Float(0, 1, 0.5f, [a](float v) { a[0] = v; }))
            .Join(Tweens::Float(0, 1, 0.5f, [a](float v) { a[1] = v; }))
            .AppendCallback([] {})
            .SetLoops(-1);
        for (int k = 0; k < 5; ++k)
            Tweens::Float(0, 1, 0.5f + 0.1f * k, [a, k](float v) { a[2 + k] = v; })
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
    }
}

void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Reset();
    std::vector<float> values;
    StartTweens(count, values);
    auto& manager = detail::TweenManager::Get();
    manager.Update(TweenUpdate::Frame, 1.0f / 60, 1.0f / 60);  // starts them (start values read)
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        long before = Tavrick::Bench::Allocations();
        manager.Update(TweenUpdate::Frame, 1.0f / 60, 1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        benchmark::DoNotOptimize(values.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    // Seconds per tween per frame (shown in the time unit of the counter's output).
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
