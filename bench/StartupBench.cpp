// bench-libs: framework engine_core
// Start-up and saving figures: serialising and atomically writing a document of 20 records
// totalling 100 KB (target: at most 2 ms), and the framework's own start-up services until the
// game scene is loaded, with chunk limits of zero (target: at most 200 ms). The runner's whole
// start-up, every service included, is timed in GameBench.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/saves/SaveServiceConfig.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/FrameworkScenes.h"
#include "framework/startup/Loader.h"
#include "framework/startup/ProjectEntryPoint.h"
#include "platform/PlayGamesClient.h"
#include "tests/e2e/DataFolder.h"

namespace {

// One saved record. TAVRICK_RECORD lists the fields by name, so a new field has to be added there
// as well as declared.
struct BenchSave {
    int id = 0;
    std::string payload;
    std::vector<int> values;
    TAVRICK_RECORD(id, payload, values)
};

/// A data folder of the benchmark's own, removed when it ends.
using TempFolder = TavrickE2E::DataFolder;

// Clears the static state that outlives a single benchmark in the process. Each benchmark here
// calls it before its set-up and again at its end, so neither inherits services or objects from
// the other.
void ResetProcess() {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::Loader::ResetForTests();
    Tavrick::ProjectEntryPoint::ResetForTests();
    Platform::PlayGamesClient::ResetForTests();
}

void BM_SaveDocument20Records100KB(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    ResetProcess();
    TempFolder folder("bench-save");
    Engine::Application::SetPersistentDataPath(folder.path().string());
    // The store entry in the config below names this prefab by the same path, so the two strings
    // must change together.
    Engine::Resources::RegisterPrefab("Bench/LocalSavedStorage", [](Engine::GameObject& root) {
        root.AddComponent<Tavrick::Saves::LocalSavedStorage>();
    });
    auto config = std::make_unique<Tavrick::Saves::SaveServiceConfig>();
    config->Stores.push_back({Tavrick::STORE::GooglePlay, {"Bench/LocalSavedStorage"}});
    Engine::Resources::Register("ServiceConfigs/SaveService", std::move(config));

    Engine::GameObject* root = Engine::GameObject::Create("Loader");
    // The root stays inactive while the loader and its child are put together, and is switched on
    // only once both components exist. The child is switched off too, and nothing in this function
    // switches it on directly.
    root->SetActive(false);
    root->AddComponent<Tavrick::Loader>();
    Engine::GameObject* child = Engine::GameObject::Create("SaveService", root->transform());
    child->SetActive(false);
    auto* save = child->AddComponent<Tavrick::Saves::SaveService>();
    root->SetActive(true);

    std::vector<std::shared_ptr<BenchSave>> records;
    for (int i = 0; i < 20; ++i) {
        auto r = std::make_shared<BenchSave>();
        r->id = i;
        // 20 records of 4600 characters give 92,000 bytes of payload; the 50 numbers in each
        // record and the text around them make up the rest. The letter differs per record: record
        // 0 is all 'a', record 19 all 't'.
        r->payload.assign(4600, static_cast<char>('a' + i % 26));
        r->values.assign(50, i);
        save->RegisterAndLoad("record-" + std::to_string(i), r);
        records.push_back(r);
    }
    for (auto _ : state) save->Save(true);
    // Read while the folder still exists, since it is removed on return. This overload of
    // file_size throws when there is no file, so a save that wrote nothing cannot pass as a small
    // one.
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(Tavrick::Saves::LocalSavedStorage::SaveFilePath()));
    ResetProcess();
}
BENCHMARK(BM_SaveDocument20Records100KB)->Unit(benchmark::kMicrosecond);

void BM_StartUpToGameScene(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Tavrick::RegisterFrameworkScenes();
    TempFolder folder("bench-startup");
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcess();
        // Emptied after the reset, when the previous pass's services are already gone, so that
        // every pass starts without files left by the one before.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Engine::Application::SetPersistentDataPath(folder.path().string());
        state.ResumeTiming();
        Engine::SceneManager::LoadScene(0);
        // Frames run back to back without waiting for real time. The cap of 10000 frames, about
        // 167 seconds of game time, keeps a stuck start-up from hanging the run; build index 1 is
        // the game scene.
        for (int frame = 0; frame < 10000 && Engine::SceneManager::GetActiveScene().buildIndex() != 1;
             ++frame)
            Engine::Step(1.0f / 60.0f);
        // The loop above also ends at its cap, so the scene is checked again. An error here
        // discards the timing and ends the measuring loop.
        if (Engine::SceneManager::GetActiveScene().buildIndex() != 1)
            state.SkipWithError("game scene never loaded");
    }
    ResetProcess();
}
BENCHMARK(BM_StartUpToGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
