/*
 * Gives startup tests clean process-wide state, a service whose loading they time, and storages
 * whose answers they script. Storages are built from registered prefabs, so a test reaches them
 * through a shared map of scripts keyed by name, not through the component. SetUp resets the
 * statics, empties that map and registers the prefabs; a test then picks storages with UseStorages
 * and builds its loader tree with MakeLoader.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/saves/BaseStorage.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/saves/SaveServiceConfig.h"
#include "framework/services/Service.h"
#include "framework/startup/Loader.h"
#include "framework/startup/LoaderWait.h"
#include "framework/startup/ProjectEntryPoint.h"
#include "tests/framework/ServiceFixture.h"

namespace StartupTest {

/// A service that loads at once or when told to.
class TestService : public Tavrick::Service {
public:
    bool loadAtOnce = true;
    int loadCalls = 0;
    void Load() override {
        ++loadCalls;
        if (loadAtOnce) ServiceLoadingComplete();
    }
    // Completes a load that was left pending with loadAtOnce set to false.
    void Finish() { ServiceLoadingComplete(); }
};

/// What a scripted storage answers; kept by name so a test can read its writes.
struct StorageScript {
    bool syncAtOnce = true;
    bool syncSuccess = true;
    std::optional<std::string> document;
    std::vector<std::string> writes;
    int deletes = 0;
    /// When the document was last written (clock ticks), as the storage tells it; none: unknown.
    std::optional<int64_t> writtenAt;
};

// Lookup with [] creates missing entries, so a misspelt name silently yields a fresh script that
// synchronises with success and holds no document.
inline std::map<std::string, StorageScript>& Scripts() {
    static std::map<std::string, StorageScript> scripts;
    return scripts;
}

class ScriptedStorage : public Tavrick::Saves::BaseStorage {
public:
    std::string scriptName;
    StorageScript& Script() { return Scripts()[scriptName]; }
    void Synchronize(SyncCallback callback) override {
        // The callback is handed to the base before completion is reported; the other order would
        // complete without it.
        BaseStorage::Synchronize(std::move(callback));
        if (Script().syncAtOnce) SynchronizeComplete(Script().syncSuccess);
    }
    void Finish(bool success) { SynchronizeComplete(success); }
    void Save(const std::string& json) override {
        // After saving "1" and then "2", writes holds both and document holds "2", which the next
        // Load parses. writtenAt is untouched, so a test sets it by hand.
        Script().writes.push_back(json);
        Script().document = json;
    }
    std::optional<Tavrick::Utils::JSONNode> Load() override {
        if (!Script().document) return std::nullopt;
        return Tavrick::Utils::JSON::Parse(*Script().document);
    }
    Engine::Task<void> Delete() override {
        ++Script().deletes;
        // Removes the document but keeps writes, so earlier saves can still be checked.
        Script().document.reset();
        co_return;
    }
    std::optional<int64_t> WrittenAtTicks() override { return Script().writtenAt; }
};

struct CatSave {
    bool seen = false;
    std::string note;
    int count = 0;
    TAVRICK_RECORD(seen, note, count)
};

class StartupFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ResetProcessState();
        Scripts().clear();
        for (const char* name : {"A", "B"})
            Engine::Resources::RegisterPrefab(std::string("Test/Storage") + name,
                                              [name](Engine::GameObject& root) {
                                                  // The name arrives only after AddComponent returns;
                                                  // a Script() call made inside it would use the entry
                                                  // for the empty name.
                                                  root.AddComponent<ScriptedStorage>()->scriptName = name;
                                              });
        Engine::Resources::RegisterPrefab("Test/LocalSavedStorage", [](Engine::GameObject& root) {
            root.AddComponent<Tavrick::Saves::LocalSavedStorage>();
        });
        UseStorages({"Test/LocalSavedStorage"});
    }

    // Leaves Scripts() alone, so a test can call this midway and the stored documents survive, as
    // across a restart.
    static void ResetProcessState() {
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
        Tavrick::Loader::ResetForTests();
        Tavrick::ProjectEntryPoint::ResetForTests();
    }

    /// Registers the save service's configuration with one store entry for this build.
    void UseStorages(std::vector<std::string> prefabs,
                     std::string compareKey = "Currencies/currency_values/0") {
        auto config = std::make_unique<Tavrick::Saves::SaveServiceConfig>();
        config->CompareProgressKey = std::move(compareKey);
        config->Stores.push_back({Tavrick::STORE::GooglePlay, std::move(prefabs)});
        Engine::Resources::Register("ServiceConfigs/SaveService", std::move(config));
    }

    /// A loader whose children are created by `build` (inactive, as scene data keeps them),
    /// then woken.
    Tavrick::Loader* MakeLoader(const std::function<void(Engine::GameObject& loader)>& build) {
        Engine::GameObject* root = Engine::GameObject::Create("Loader");
        // Deactivated before the loader is added, so that it wakes only once its children exist.
        root->SetActive(false);
        auto* loader = root->AddComponent<Tavrick::Loader>();
        build(*root);
        // Only direct children are switched off; deeper objects keep their own flag.
        for (const auto& child : root->Children()) child->SetActive(false);
        root->SetActive(true);
        return loader;
    }
    static Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
        return *Engine::GameObject::Create(name, parent.transform());
    }
    static void Marker(Engine::GameObject& parent, float limit, const std::string& name = "Wait") {
        Child(parent, name).AddComponent<Tavrick::LoaderWait>()->timeLimit = limit;
    }
};

}  // namespace StartupTest
