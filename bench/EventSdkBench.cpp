// bench-libs: eventsdk cpp-httplib
// Speed of the event-collection SDK: recording, the two-file store, posting a batch to a
// loopback collector, and draining a burst of events through it in a 60 fps loop.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/web/Web.h"
#include "eventsdk/EventStore.h"
#include "eventsdk/Json.h"
#include "eventsdk/TRD.h"
#include "eventsdk/TRDImpl.h"
#include "tests/engine/web/LoopbackServer.h"

namespace TavrickDL {
struct TRDTestAccess {
    // The loopback collector speaks plain HTTP; the SDK would force HTTPS.
    static void KeepPlainCollectURLs(bool on) { TRD::plainCollectURLForTests_ = on; }
};
}  // namespace TavrickDL

using namespace TavrickDL;

namespace {

// A fresh engine on a scratch data folder, the console quiet.
void FreshEngine() {
    Engine::Reset();
    Engine::Debug::SetConsoleEnabled(false);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    Engine::PlayerPrefs::Reload();
}

TRD* StartQuiet(const std::string& url) {
    TRD* t = TRD::Instance();
    t->Settings.BackgroundEventUpload = false;
    t->Settings.OnFirstRunSendNewPlayerEvent = false;
    t->Settings.OnInitSendGameStartedEvent = false;
    t->Settings.OnInitSendClientDeviceEvent = false;
    ConfigurationTRD c;
    c.environmentKeyDev = "TVRK_dev";
    c.collectUrl = url;
    t->StartSDK(c);
    return t;
}

EventStore& StoreOf(TRD* t) { return const_cast<TRDImpl*>(dynamic_cast<const TRDImpl*>(t->Implementation()))->Store(); }

GameEventTRD TenParams() {
    GameEventTRD e("tk_level_completed");
    e.AddParam("pr_level", 12).AddParam("pr_sublevel", 3).AddParam("pr_time", 41.5f).AddParam("pr_coins", 250LL);
    e.AddParam("pr_result", "win").AddParam("pr_mode", "main").AddParam("pr_attempt", 2).AddParam("pr_ab", "b");
    e.AddParam("pr_first", true).AddParam("pr_place", "level_complete");
    return e;
}

void BM_RecordEvent10Params(benchmark::State& state) {
    FreshEngine();
    TRD* t = StartQuiet("https://collector.tavrick.invalid/q.php");
    GameEventTRD e = TenParams();
    int n = 0;
    for (auto _ : state) {
        t->RecordEvent(e).Run();
        if (++n % 1000 == 0) {  // keep the in file below its limit
            state.PauseTiming();
            StoreOf(t).ClearAll();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_RecordEvent10Params);

constexpr int kRecords = 100000;

void BM_StorePush100k(benchmark::State& state) {
    FreshEngine();
    EventStore store(Engine::Application::persistentDataPath() + "/trdsdk/events/", true);
    for (auto _ : state) {
        state.PauseTiming();
        store.ClearAll();
        state.ResumeTiming();
        for (int i = 0; i < kRecords; ++i) benchmark::DoNotOptimize(store.Push("[1,2]"));
        store.FlushBuffers();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StorePush100k)->Unit(benchmark::kMillisecond);

void BM_StoreRead100k(benchmark::State& state) {
    FreshEngine();
    EventStore store(Engine::Application::persistentDataPath() + "/trdsdk/events/", true);
    for (int i = 0; i < kRecords; ++i) (void)store.Push("[1,2]");
    store.Swap();
    for (auto _ : state) {
        auto records = store.Read();  // reads from the start each time
        if (records.size() != kRecords) state.SkipWithError("lost records");
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StoreRead100k)->Unit(benchmark::kMillisecond);

// A fresh engine and the SDK started against the loopback collector, with `records` events stored
// (pushed into the store as one recorded event's text: recording them would start uploads).
TRD* StartForCollector(const Engine::Testing::LoopbackServer& server, int records) {
    FreshEngine();
    TRDTestAccess::KeepPlainCollectURLs(true);
    TRD* t = StartQuiet(server.Url("/q.php"));
    if (records == 0) return t;
    t->RecordEvent(TenParams());
    EventStore& store = StoreOf(t);
    store.Swap();
    const std::string record = store.Read().at(0);
    store.ClearOut();
    for (int i = 0; i < records; ++i) (void)store.Push(record);
    return t;
}

void BM_PostBatchOf1000(benchmark::State& state) {
    Engine::Testing::LoopbackServer server;
    server.Reply(200);
    for (auto _ : state) {
        state.PauseTiming();
        TRD* t = StartForCollector(server, 1000);
        state.ResumeTiming();
        int before = server.Count();
        t->Upload();
        for (int frame = 0; frame < 10000 && (t->IsUploading() || server.Count() == before); ++frame) {
            Engine::Web::WaitForActivity(0.001);
            Engine::Step(1.0f / 60.0f);
        }
        if (server.Count() != before + 1) state.SkipWithError("batch not posted");
    }
    Engine::Reset();
}
BENCHMARK(BM_PostBatchOf1000)->Unit(benchmark::kMillisecond);

// An object of 80,000 keys: the reader once took time growing with the square of the keys.
void BM_JsonRead80000Keys(benchmark::State& state) {
    std::string text = "{";
    for (int k = 0; k < 80000; ++k) text += "\"pr_key_" + std::to_string(k) + "\":" + std::to_string(k) + ",";
    text.back() = '}';
    for (auto _ : state) {
        auto v = Json::Deserialize(text);
        if (!v) state.SkipWithError("not read");
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * 80000);
}
BENCHMARK(BM_JsonRead80000Keys)->Unit(benchmark::kMillisecond);
// A game loop at 60 frames a second: each frame's step, then a sleep to the frame's end, as a
// loop tied to the display would wait. Network work that runs off the frame clock goes on
// during the sleeps. `Frame` gives the main thread's time in the step, in milliseconds.
class FrameLoop {
public:
    static constexpr float kDelta = 1.0f / 60.0f;
    FrameLoop() : next_(Clock::now()) {}
    double Frame() {
        next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kDelta));
        std::this_thread::sleep_until(next_);
        const auto start = Clock::now();
        Engine::Step(kDelta);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_;
};

// Frames from the upload call (inside a frame) to the frame in which the SDK has its answer.
void BM_PostBatchOf1000At60Fps(benchmark::State& state) {
    Engine::Testing::LoopbackServer server;
    server.Reply(200);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TRD* t = StartForCollector(server, 1000);
        state.ResumeTiming();
        int before = server.Count();
        FrameLoop loop;
        t->Upload();
        for (int frame = 0; frame < 600 && t->IsUploading(); ++frame) {
            loop.Frame();
            ++frames;
        }
        if (server.Count() != before + 1 || t->IsUploading()) state.SkipWithError("batch not posted");
    }
    state.counters["frames_per_batch"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    Engine::Reset();
}
BENCHMARK(BM_PostBatchOf1000At60Fps)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The game's side of the drain: records events in its frame's update, as game code does.
class Producer : public Engine::Behaviour {
public:
    std::function<void()> offer;
    void Update() override {
        if (offer) offer();
    }
};

// A burst of 10,000 events recorded by the game, 600 a frame for 17 frames of a 60 fps loop,
// with the SDK started on an empty store and a loopback collector that takes every batch. The
// SDK starts its uploads itself; a record refused by a full store is lost. Reported: events
// delivered and dropped (not at the collector when the run ends), the drain rate (events
// delivered over the time from the burst's first frame to the last delivery), and the longest
// main-thread frame against the longest idle frame: the same frames recording the same events
// with no upload to do (one upload held at the collector meanwhile, the store emptied between
// frames). Each is a run's longest frame, the median over the runs: a frame the system stalled
// in one run (a write or the scheduler, idle or not) would otherwise stand for all of them.
void BM_Drain10000At60Fps(benchmark::State& state) {
    constexpr int kEvents = 10000;
    constexpr int kPerFrame = 600;
    constexpr int kBurstFrames = (kEvents + kPerFrame - 1) / kPerFrame;
    Engine::Testing::LoopbackServer server;
    std::atomic<int> received{0};
    server.SetResponder([&](const Engine::Testing::LoopbackServer::Received& r, int) {
        int n = 0;
        for (size_t at = r.body.find("\"eventName\""); at != std::string::npos; at = r.body.find("\"eventName\"", at + 1))
            ++n;
        received += n;
        return std::make_pair(200, std::string());
    });
    double seconds = 0;
    long delivered = 0;
    std::vector<double> longestFrames, longestIdleFrames;  // one of each a run
    for (auto _ : state) {
        state.PauseTiming();
        TRD* t = StartForCollector(server, 0);
        GameEventTRD e = TenParams();
        Producer* game = Engine::GameObject::Create("game")->AddComponent<Producer>();
        game->offer = [&] {
            for (int i = 0; i < kPerFrame; ++i) t->RecordEvent(e);
        };
        // Idle frames: an upload of one event waits at the collector, so nothing else uploads.
        server.Hold();
        t->RecordEvent(e);
        t->Upload();
        FrameLoop idle;
        double longestIdleFrame = 0;
        for (int frame = 0; frame < kBurstFrames; ++frame) {
            longestIdleFrame = std::max(longestIdleFrame, idle.Frame());
            StoreOf(t).ClearAll();
        }
        longestIdleFrames.push_back(longestIdleFrame);
        game->offer = nullptr;
        server.Release();
        for (int frame = 0; frame < 6000 && t->IsUploading(); ++frame) {
            Engine::Web::WaitForActivity(0.001);
            Engine::Step(FrameLoop::kDelta);
        }
        received = 0;
        int recorded = 0;
        game->offer = [&] {
            for (int i = 0; i < kPerFrame && recorded < kEvents; ++i, ++recorded) t->RecordEvent(e);
        };
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        auto lastDelivery = start;
        FrameLoop loop;
        double longestFrame = 0;
        for (int frame = 0; frame < 600 && received < kEvents; ++frame) {
            const int before = received;
            longestFrame = std::max(longestFrame, loop.Frame());
            if (received != before) lastDelivery = std::chrono::steady_clock::now();
            // Nothing more to come once the burst is recorded and no upload runs.
            if (recorded == kEvents && !t->IsUploading() && frame > kBurstFrames + 60) break;
        }
        seconds += std::chrono::duration<double>(lastDelivery - start).count();
        delivered += received;
        longestFrames.push_back(longestFrame);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["events_per_s"] = static_cast<double>(delivered) / seconds;
    state.counters["delivered"] = static_cast<double>(delivered) / runs;
    state.counters["dropped"] = kEvents - static_cast<double>(delivered) / runs;
    state.counters["longest_frame_ms"] = Median(longestFrames);
    state.counters["idle_frame_ms"] = Median(longestIdleFrames);
    Engine::Reset();
}
BENCHMARK(BM_Drain10000At60Fps)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
