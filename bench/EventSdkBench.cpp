// bench-libs: eventsdk cpp-httplib
// Speed of the event-collection SDK: recording, the two-file store, posting a batch to a
// loopback collector, draining a stored burst of events through it in a 60 fps loop (behind a
// prompt and behind slow collectors), and starting on a full backlog. Every benchmark removes
// the data folder it made.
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

// The scratch data folder of the engine in use, removed with it.
std::filesystem::path& ScratchFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Ends the engine and removes its scratch folder.
void EndEngine() {
    Engine::Reset();
    std::error_code ec;
    if (!ScratchFolder().empty()) std::filesystem::remove_all(ScratchFolder(), ec);
    ScratchFolder().clear();
}

// A fresh engine on a scratch data folder, the console quiet.
void FreshEngine() {
    EndEngine();
    Engine::Debug::SetConsoleEnabled(false);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    ScratchFolder() = dir;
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
    EndEngine();
}
BENCHMARK(BM_RecordEvent10Params);

constexpr int kRecords = 100000;

void BM_StorePush100k(benchmark::State& state) {
    FreshEngine();
    {
        EventStore store(Engine::Application::persistentDataPath() + "/trdsdk/events/", true);
        for (auto _ : state) {
            state.PauseTiming();
            store.ClearAll();
            state.ResumeTiming();
            for (int i = 0; i < kRecords; ++i) benchmark::DoNotOptimize(store.Push("[1,2]"));
            store.FlushBuffers();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    EndEngine();
}
BENCHMARK(BM_StorePush100k)->Unit(benchmark::kMillisecond);

void BM_StoreRead100k(benchmark::State& state) {
    FreshEngine();
    {
        EventStore store(Engine::Application::persistentDataPath() + "/trdsdk/events/", true);
        for (int i = 0; i < kRecords; ++i) (void)store.Push("[1,2]");
        store.Swap();
        for (auto _ : state) {
            auto records = store.Read();  // reads from the start each time
            if (records.size() != kRecords) state.SkipWithError("lost records");
            benchmark::DoNotOptimize(records);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    EndEngine();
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
    EndEngine();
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
    EndEngine();
}
BENCHMARK(BM_PostBatchOf1000At60Fps)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A loopback collector that answers each batch after `delayMs` and counts the records it took.
class CountingCollector {
public:
    explicit CountingCollector(int delayMs) {
        server.SetResponder([this, delayMs](const Engine::Testing::LoopbackServer::Received& r, int) {
            int n = 0;
            for (size_t at = r.body.find("\"eventName\""); at != std::string::npos;
                 at = r.body.find("\"eventName\"", at + 1))
                ++n;
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            received += n;
            return std::make_pair(200, std::string());
        });
    }
    Engine::Testing::LoopbackServer server;
    std::atomic<int> received{0};
};

// 10,000 events stored first, then drained in a 60 fps loop through a collector that answers
// each batch after `delayMs`. The events are recorded as the game records them, in one go, with
// the collector holding the upload the burst starts: everything past the first quarter of the
// in file waits in the store (in the waiting files past 1 MiB), and is sent once the collector
// answers. Reported: the drain rate (events delivered over the time from the first answer to
// the last delivery), frames to the end of the drain, events dropped (refused by the store or
// never delivered), and the longest main-thread frame of the drain against the longest of 60
// idle frames of the same engine before it: each a run's longest, the median over the runs.
void DrainStored(benchmark::State& state, int delayMs) {
    constexpr int kEvents = 10000;
    CountingCollector collector(delayMs);
    double seconds = 0;
    long delivered = 0, dropped = 0, frames = 0;
    std::vector<double> longestFrames, longestIdleFrames;  // one of each a run
    for (auto _ : state) {
        state.PauseTiming();
        TRD* t = StartForCollector(collector.server, 0);
        FrameLoop idle;
        double longestIdleFrame = 0;
        for (int frame = 0; frame < 60; ++frame) longestIdleFrame = std::max(longestIdleFrame, idle.Frame());
        longestIdleFrames.push_back(longestIdleFrame);
        GameEventTRD e = TenParams();
        collector.server.Hold();
        int refused = 0;
        for (int i = 0; i < kEvents; ++i) refused += t->RecordEvent(e).Dropped() ? 1 : 0;
        collector.received = 0;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        auto lastDelivery = start;
        collector.server.Release();
        FrameLoop loop;
        double longestFrame = 0;
        int frame = 0;
        for (; frame < 60 * 120 && (t->IsUploading() || StoreOf(t).TotalLength() > 0); ++frame) {
            const int before = collector.received;
            longestFrame = std::max(longestFrame, loop.Frame());
            if (collector.received != before) lastDelivery = std::chrono::steady_clock::now();
        }
        seconds += std::chrono::duration<double>(lastDelivery - start).count();
        delivered += collector.received;
        dropped += kEvents - collector.received;
        frames += frame;
        longestFrames.push_back(longestFrame);
        if (refused > 0) state.SkipWithError("the store refused events");
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["events_per_s"] = seconds > 0 ? static_cast<double>(delivered) / seconds : 0.0;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["dropped"] = static_cast<double>(dropped) / runs;
    state.counters["longest_frame_ms"] = Median(longestFrames);
    state.counters["idle_frame_ms"] = Median(longestIdleFrames);
    EndEngine();
}

void BM_Drain10000At60Fps(benchmark::State& state) { DrainStored(state, 0); }
BENCHMARK(BM_Drain10000At60Fps)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same behind a collector that answers after 100 ms and after 300 ms, as phones often see.
void BM_Drain10000BehindSlowCollector(benchmark::State& state) { DrainStored(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Drain10000BehindSlowCollector)->Arg(100)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up of the SDK (the facade made and started) on a data folder whose store holds
// `range(0)` MiB of records not yet sent: a full in file (1), or the whole default bound of
// in, out and waiting files (16). The store is filled once; each run starts a fresh engine on it.
void BM_StartWithStoredBacklog(benchmark::State& state) {
    const int64_t bytes = state.range(0) * EventStore::MAX_FILE_SIZE_BYTES;
    FreshEngine();
    {
        TRD* t = StartQuiet("https://collector.tavrick.invalid/q.php");
        t->RecordEvent(TenParams());
        EventStore& store = StoreOf(t);
        store.Swap();
        const std::string record = store.Read().at(0);
        store.ClearOut();
        // Records until the next would pass the bound (the in file's cap for a single file).
        store.SetTotalLimit(bytes);
        while (store.Push(record)) {
        }
        // One batch on its way for the full backlog: the out file is full too.
        if (bytes > EventStore::MAX_FILE_SIZE_BYTES) store.Swap();
        state.counters["stored_mib"] = static_cast<double>(store.TotalLength()) / 1048576.0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        Engine::Debug::SetConsoleEnabled(false);
        Engine::PlayerPrefs::Reload();
        state.ResumeTiming();
        TRD* t = StartQuiet("https://collector.tavrick.invalid/q.php");
        benchmark::DoNotOptimize(t);
    }
    EndEngine();
}
BENCHMARK(BM_StartWithStoredBacklog)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
