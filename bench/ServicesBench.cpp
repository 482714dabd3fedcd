// bench-libs: framework engine_core
// Service framework figures: a locator lookup (target: at most 20 ns) and the dispatcher's frame
// step with 1,000 per-frame listeners and 100 timers (target: at most 20 us, no allocation).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"

#include "bench/AllocationCounter.h"

namespace {

// Measures two paths of the service framework: finding a bound service by its interface, and one
// dispatcher update with many listeners and timers. The small types here are the least that each
// path needs. Both benchmarks reset the shared locator or helper before and after use, so neither
// sees the other's registrations.
class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Balance() const = 0;
};

class Wallet : public Engine::Behaviour, public IWallet {
public:
    int Balance() const override { return 3; }
};

class Counter : public Tavrick::IUpdate {
public:
    long calls = 0;
    void OnUpdate() override { ++calls; }
};

void Quiet() {
    Engine::Debug::SetConsoleEnabled(false);
}

void BM_ServiceLocatorGet(benchmark::State& state) {
    Quiet();
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Wallet* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    Tavrick::ServiceLocator::Bind<IWallet>(wallet);
    for (auto _ : state) {
        IWallet* w = Tavrick::ServiceLocator::Get<IWallet>();
        benchmark::DoNotOptimize(w);
    }
    Tavrick::ServiceLocator::ResetForTests();
    Engine::Reset();
}
BENCHMARK(BM_ServiceLocatorGet);

void BM_MonoHelperFrame(benchmark::State& state) {
    Quiet();
    Engine::Reset();
    Tavrick::MonoHelper::ResetForTests();
    Tavrick::MonoHelper::Initialize();
    // Sized once and never grown, because the helper is given the address of each element.
    std::vector<Counter> listeners(1000);
    for (auto& l : listeners) Tavrick::MonoHelper::AddOnUpdate(&l);
    long fired = 0;
    std::vector<std::shared_ptr<Tavrick::MonoInstance::Timer>> timers;
    // Periods of 1, 2 and 3 seconds go to 34, 33 and 33 timers, so they do not all fall due
    // together.
    for (int i = 0; i < 100; ++i)
        timers.push_back(
            Tavrick::MonoHelper::AddTimer(Engine::TimeSpan::FromSeconds(1 + i % 3), [&fired] { ++fired; }));
    Tavrick::MonoInstance* mono = Tavrick::MonoHelper::Instance();
    // `Update` is called directly, without an engine step to set the time, so the frame length is
    // set by hand.
    Engine::Time::deltaTime = Engine::Time::unscaledDeltaTime = 1.0f / 60;

    // One update before the count keeps first-frame work out of it.
    mono->Update();
    const long before = Tavrick::Bench::Allocations();
    for (auto _ : state) mono->Update();
    state.counters["allocations_per_frame"] =
        static_cast<double>(Tavrick::Bench::Allocations() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(fired);
    // Runs before `listeners` and `fired` go out of scope, since the helper was given references
    // to both.
    Tavrick::MonoHelper::ResetForTests();
    Engine::Reset();
}
BENCHMARK(BM_MonoHelperFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
