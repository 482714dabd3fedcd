// bench-libs: engine_core
// Engine core figures: frame dispatch, steady-state allocations, component lookup, prefab
// instantiation and record overwrite.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

#include "bench/AllocationCounter.h"

namespace {

using namespace Engine;

// Does next to nothing in Update, so frame figures show the cost of reaching a behaviour, not of
// its work.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// Each N makes a distinct component type with no behaviour of its own, used to fill an object for
// lookups.
template <int N>
class Tag : public Behaviour {};

void BM_FrameDispatch(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    // An untimed first frame takes the start-up work of the new behaviours out of the figure.
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    // A rate counter, inverted, gives elapsed time divided by the count: a 50 microsecond frame
    // over 10,000 behaviours reads as 5 ns each.
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Never finishes. At 1/60 s a frame, one wait lasts about 60,000 frames, so in between the
// coroutine is merely a waiting entry that the frame has to carry.
Task<void> Sleeper() {
    for (;;) co_await WaitForSeconds(1000.0);
}

void BM_SteadyFrameAllocations(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 10000; ++i) {
        auto* s = GameObject::Create("s")->AddComponent<Spinner>();
        s->StartCoroutine(Sleeper());
    }
    // Three frames run before the counter is read, so allocations made while behaviours and
    // coroutines start aren't taken for steady-state ones.
    for (int i = 0; i < 3; ++i) Engine::Step(1.0f / 60);
    long before = Tavrick::Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        Engine::Step(1.0f / 60);
        ++frames;
    }
    long allocations = Tavrick::Bench::Allocations() - before;
    // An average over the run: a single allocation in 1,000 frames shows as 0.001, not as zero.
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    Engine::Reset();
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// Lookups over an object of nine components, five types asked in turn: more than the object
// remembers, so every lookup searches (target: at most 30 ns each).
void BM_GetComponent(benchmark::State& state) {
    Engine::Reset();
    auto* go = GameObject::Create("many");
    go->AddComponent<Tag<0>>();
    go->AddComponent<Tag<1>>();
    go->AddComponent<Tag<2>>();
    go->AddComponent<Tag<3>>();
    go->AddComponent<Tag<4>>();
    go->AddComponent<Tag<5>>();
    go->AddComponent<Tag<6>>();
    go->AddComponent<Tag<7>>();
    // Added last, so a search in the order of adding passes eight tags before it.
    go->AddComponent<Spinner>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(go->GetComponent<Spinner>());
        benchmark::DoNotOptimize(go->GetComponent<Tag<6>>());
        benchmark::DoNotOptimize(go->GetComponent<Tag<4>>());
        benchmark::DoNotOptimize(go->GetComponent<Tag<7>>());
        benchmark::DoNotOptimize(go->GetComponent<Tag<2>>());
    }
    // Five lookups are made per iteration, hence the factor 5; the inverted rate then gives the
    // time of one.
    state.counters["ns_per_lookup"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 5,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_GetComponent);

// Each N is a separate interface type, polymorphic through its virtual members, so a component can
// be searched for by it at run time.
template <int N>
class IAsked {
public:
    virtual ~IAsked() = default;
    virtual int Which() const { return N; }
};
// The interface is a second base, so its part of the object lies at another address than the
// Behaviour part; a lookup has to convert the pointer, not just reinterpret it.
template <int N>
class Asked : public Behaviour, public IAsked<N> {};

void BM_GetComponentByInterface(benchmark::State& state) {
    Engine::Reset();
    auto* go = GameObject::Create("many");
    go->AddComponent<Tag<0>>();
    go->AddComponent<Tag<1>>();
    go->AddComponent<Tag<2>>();
    go->AddComponent<Tag<3>>();
    go->AddComponent<Asked<0>>();
    go->AddComponent<Asked<1>>();
    go->AddComponent<Asked<2>>();
    go->AddComponent<Asked<3>>();
    go->AddComponent<Asked<4>>();
    for (auto _ : state) {
        // Asked in the order 4, 2, 0, 3, 1, unlike the order of adding, with four plain tags in
        // front of all five.
        benchmark::DoNotOptimize(go->GetComponent<IAsked<4>>());
        benchmark::DoNotOptimize(go->GetComponent<IAsked<2>>());
        benchmark::DoNotOptimize(go->GetComponent<IAsked<0>>());
        benchmark::DoNotOptimize(go->GetComponent<IAsked<3>>());
        benchmark::DoNotOptimize(go->GetComponent<IAsked<1>>());
    }
    state.counters["ns_per_lookup"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 5,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_GetComponentByInterface);

class ILookedUp {
public:
    virtual ~ILookedUp() = default;
    virtual int Value() const = 0;
};
class Implementer : public Behaviour, public ILookedUp {
public:
    int Value() const override { return 1; }
};

// An interface found behind eight other components, as the levels look up every frame.
void BM_GetComponentByInterfaceHit(benchmark::State& state) {
    Engine::Reset();
    auto* go = GameObject::Create("many");
    go->AddComponent<Tag<0>>();
    go->AddComponent<Tag<1>>();
    go->AddComponent<Tag<2>>();
    go->AddComponent<Tag<3>>();
    go->AddComponent<Tag<4>>();
    go->AddComponent<Tag<5>>();
    go->AddComponent<Tag<6>>();
    go->AddComponent<Tag<7>>();
    go->AddComponent<Implementer>();
    // Asks for one and the same interface each time, unlike the two benchmarks above that rotate
    // through five types. With a single lookup per iteration, the reported time needs no further
    // division.
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<ILookedUp>());
    Engine::Reset();
}
BENCHMARK(BM_GetComponentByInterfaceHit);

void BM_InstantiatePrefab50(benchmark::State& state) {
    Engine::Reset();
    Prefab prefab("Block", [](GameObject& root) {
        Transform* parent = root.transform();
        // Makes 49 parts, which with the root gives 50 objects.
        for (int i = 0; i < 49; ++i) {
            auto* go = GameObject::Create("part", parent);
            go->AddComponent<Spinner>();
            // Each seventh part becomes the parent of the next seven: part 6 holds parts 7 to 13,
            // part 13 holds 14 to 20. The tree is thus seven levels deep below the root instead of
            // flat.
            if (i % 7 == 6) parent = go->transform();
        }
    });
    int n = 0;
    for (auto _ : state) {
        GameObject* go = Instantiate(prefab);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        // Clears the engine after each 100 copies, about 5,000 objects, with the clock stopped, so
        // the scene doesn't keep growing with the iteration count. The prefab is a local and is
        // used again afterwards.
        if (++n % 100 == 0) Engine::Reset();
        state.ResumeTiming();
    }
    Engine::Reset();
}
BENCHMARK(BM_InstantiatePrefab50)->Unit(benchmark::kMicrosecond);

// Fifty fields: twenty ints and ten each of floats, strings and bools, so the JSON figures cover a
// mix of types.
struct Wide {
    int f00 = 0, f01 = 0, f02 = 0, f03 = 0, f04 = 0, f05 = 0, f06 = 0, f07 = 0, f08 = 0, f09 = 0;
    float g00 = 0, g01 = 0, g02 = 0, g03 = 0, g04 = 0, g05 = 0, g06 = 0, g07 = 0, g08 = 0, g09 = 0;
    std::string s00, s01, s02, s03, s04, s05, s06, s07, s08, s09;
    bool b00 = false, b01 = false, b02 = false, b03 = false, b04 = false, b05 = false, b06 = false, b07 = false,
         b08 = false, b09 = false;
    int h00 = 0, h01 = 0, h02 = 0, h03 = 0, h04 = 0, h05 = 0, h06 = 0, h07 = 0, h08 = 0, h09 = 0;
    // Names all fifty fields for the record code; a field added above must be listed here too if
    // it is to take part.
    TAVRICK_RECORD(f00, f01, f02, f03, f04, f05, f06, f07, f08, f09, g00, g01, g02, g03, g04, g05, g06, g07, g08,
                   g09, s00, s01, s02, s03, s04, s05, s06, s07, s08, s09, b00, b01, b02, b03, b04, b05, b06, b07,
                   b08, b09, h00, h01, h02, h03, h04, h05, h06, h07, h08, h09)
};

void BM_RecordOverwrite50(benchmark::State& state) {
    Wide source;
    source.s03 = "some text";
    source.g05 = 2.5f;
    std::string json = Json::ToJson(source);
    // Reused across iterations, so after the first pass the values written equal those already
    // there, and the figure is for overwriting a filled record, not for building one.
    Wide target;
    for (auto _ : state) {
        bool ok = Json::FromJsonOverwrite(json, target);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_RecordOverwrite50)->Unit(benchmark::kMicrosecond);

// The object below is constructed during static initialisation, before main runs the benchmarks,
// so the console is quiet for this file without a call in each of them.
struct Quiet {
    Quiet() { Engine::Debug::SetConsoleEnabled(false); }
} quiet;

}  // namespace

namespace {
// Parses the text of a default record without filling a target, which helps to tell the parsing
// share of BM_RecordOverwrite50 from the writing of fields.
void BM_JsonParse50(benchmark::State& state) {
    Wide source;
    std::string json = Engine::Json::ToJson(source);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::Parse(json));
}
BENCHMARK(BM_JsonParse50)->Unit(benchmark::kMicrosecond);
}  // namespace
