// bench-libs: framework
// Ad wrapper figures: the heap allocations of one frame while a rewarded request waits for the
// ads service's answer (none expected), and of one frame with both kinds waiting.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "tests/framework/ads/FakeAdsManager.h"

namespace {

using Tavrick::PLACE;
using Tavrick::Wrappers::AdsWrapperManager;

// Runs one setup for two registrations; both chooses whether an interstitial request waits beside
// the rewarded one. The counter is read right before and after each engine step, so allocations
// made by the benchmark loop itself stay out of the figure.
void WaitingFrames(benchmark::State& state, bool both) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::MonoHelper::ResetForTests();
    AdsWrapperManager::ResetForTests();
    AdsFakes::FakeAdsManager ads;
    ads.rewardedReady = true;
    ads.interstitialReady = true;
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    auto& wrapper = AdsWrapperManager::Instance();
    wrapper.Initialize(PLACE::Banner, true);
    // These two steps come between Initialize and the first request, so frame work set off by the
    // start-up is not counted.
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
    // Both callbacks hold a reference to this local, so it has to outlive the requests.
    int answers = 0;
    if (both) wrapper.ShowInterstitialAds(PLACE::LevelEndInter, [&](auto) { ++answers; });
    wrapper.ShowRewardAds(PLACE::LevelComplete, [&](auto) { ++answers; });
    // The first frame after the requests runs uncounted, which leaves only steady waiting frames
    // in the sum.
    Engine::Step(1.0f / 60);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        long before = Tavrick::Bench::Allocations();
        Engine::Step(1.0f / 60);
        allocations += Tavrick::Bench::Allocations() - before;
        ++frames;
    }
    // Dividing as doubles keeps small leaks visible: 3 allocations in 600 frames give 0.005, where
    // integers would give 0.
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["answers"] = answers;  // 0: the requests were still waiting
    Engine::Reset();
    AdsWrapperManager::ResetForTests();
}

void BM_WrapperWaitingRewardedFrame(benchmark::State& state) {
    WaitingFrames(state, false);
}
BENCHMARK(BM_WrapperWaitingRewardedFrame)->Unit(benchmark::kMicrosecond);

void BM_WrapperWaitingBothKindsFrame(benchmark::State& state) {
    WaitingFrames(state, true);
}
BENCHMARK(BM_WrapperWaitingBothKindsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
