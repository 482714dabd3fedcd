// bench-libs: eventsdk cpp-httplib
// Speed of the event-collection SDK: recording, the two-file store, and posting a batch to a
// loopback collector.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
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

void BM_PostBatchOf1000(benchmark::State& state) {
    Engine::Testing::LoopbackServer server;
    server.Reply(200);
    for (auto _ : state) {
        state.PauseTiming();
        FreshEngine();
        TRDTestAccess::KeepPlainCollectURLs(true);
        TRD* t = StartQuiet(server.Url("/q.php"));
        GameEventTRD e = TenParams();
        for (int i = 0; i < 1000; ++i) t->RecordEvent(e);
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

}  // namespace
