#pragma once

// The framework's scene-per-level services in a test scene of their own: a level list class a
// test configures through its asset, level scenes that count their builds, a loader double that
// answers when told, and analytics that keep the opened levels.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/levels/scenelevels/BaseLevelsConfig.h"
#include "game/levels/scenelevels/LevelsManager.h"
#include "game/levels/scenelevels/LevelsService.h"
#include "game/levels/scenelevels/SceneLevelsLoader.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/game/levels/LevelDoubles.h"

namespace SceneLevelsTest {

/// A project's level model: the base fields and one of its own.
class TestLevelModel : public Tavrick::Services::BaseLevelModel {
public:
    using BaseLevelModel::BaseLevelModel;
    int difficulty = 0;
};

/// Another project's model, to ask for the wrong class.
class OtherLevelModel : public Tavrick::Services::BaseLevelModel {};

/// A level list of `levels` levels of kind `levelType`.
class TestLevelsConfig : public Tavrick::Services::BaseLevelsConfig {
public:
    int levels = 10;
    std::string levelType = "road";
    int initializations = 0;

    TAVRICK_ASSET_RECORD(BaseLevelsConfig, levels, levelType)

    int TotalLevels() const override { return static_cast<int>(_models.size()); }
    std::shared_ptr<Tavrick::Services::BaseLevelModel> GetLevelData(int level) override {
        if (level < 1 || level > static_cast<int>(_models.size())) return nullptr;
        return _models[static_cast<size_t>(level - 1)];
    }
    void Initialize() override {
        ++initializations;
        _models.clear();
        for (int i = 1; i <= levels; ++i) {
            auto model = std::make_shared<TestLevelModel>(i, levelType);
            model->difficulty = i * 10;
            _models.push_back(model);
        }
    }

private:
    std::vector<std::shared_ptr<Tavrick::Services::BaseLevelModel>> _models;
};

/// A loader whose loads complete when the test says so.
class ManualLoader : public Engine::Behaviour, public Tavrick::Services::ILevelsLoader {
public:
    int total = 10;
    std::vector<int> requests;
    std::vector<std::function<void()>> pending;

    int TotalLevels() override { return total; }
    void LoadLevel(int level, std::function<void()> callback) override {
        requests.push_back(level);
        pending.push_back(std::move(callback));
    }
    void CompleteAll() {
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& cb : callbacks)
            if (cb) cb();
    }
};

/// Keeps every opened level (number, kind).
class OpenedAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    std::vector<std::pair<int, std::string>> opened;
    /// A recorder on its own object, kept across scene loads and bound under the facade's interface.
    static OpenedAnalytics* BindOpened() {
        Engine::GameObject* go = Engine::GameObject::Create("OpenedAnalytics");
        Engine::DontDestroyOnLoad(go);
        auto* r = go->AddComponent<OpenedAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(r);
        return r;
    }
    void LevelOpened(int level, const std::string& levelType, const P&) override { opened.emplace_back(level, levelType); }
};

// Build indices of the test's scenes, far from those the game registers.
constexpr int kServicesScene = 200;
constexpr int kFirstLevelScene = 201;  // "Main1" .. "Main10" at 201 .. 210
constexpr int kReloadScene = 211;
constexpr const char* kReloadSceneName = "SceneLevelsReload";

class SceneLevelsFixture : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        Tavrick::Services::BaseLevelsConfig::RegisterClass<TestLevelsConfig>("TestLevelsConfig");
        saves = std::make_unique<LevelsTest::MemorySaves>();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves.get());
        analytics = OpenedAnalytics::BindOpened();
        builds = std::make_shared<std::map<std::string, int>>();
        RegisterScenes();
    }
    void TearDown() override {
        Tavrick::ServiceLocator::ResetForTests();
        ConfigAssetsFixture::TearDown();
    }

    /// The level scenes, which count their builds, and the scene of the services.
    void RegisterScenes() {
        auto counts = builds;
        for (int i = 1; i <= 10; ++i) {
            std::string name = "Main" + std::to_string(i);
            Engine::SceneManager::RegisterScene(kFirstLevelScene + i - 1, name,
                                                [counts, name](Engine::Scene) { ++(*counts)[name]; });
        }
        Engine::SceneManager::RegisterScene(kReloadScene, kReloadSceneName,
                                            [counts](Engine::Scene) { ++(*counts)[kReloadSceneName]; });
        Engine::SceneManager::RegisterScene(kServicesScene, "SceneLevelsServices", [this](Engine::Scene) {
            if (placeScene) placeScene();
        });
    }

    /// Loads the services' scene, in which `place` puts the framework's level services alone
    /// (kept across the level scenes' loads, as under the start-up loader), and runs their first
    /// frame: they bind themselves and load.
    void LoadServicesScene(std::function<void()> place) {
        placeScene = std::move(place);
        Engine::SceneManager::LoadScene(kServicesScene);
        StepFrames(2);
    }

    /// A `LevelsService` with `configure` applied to its scene values, loaded in the services' scene.
    Tavrick::Services::LevelsService* PlaceLevelsService(
        const std::function<void(Tavrick::Services::LevelsService&)>& configure = {}) {
        Tavrick::Services::LevelsService* service = nullptr;
        LoadServicesScene([&] {
            Engine::GameObject* go = Engine::GameObject::Create("LevelsService");
            go->SetActive(false);
            service = go->AddComponent<Tavrick::Services::LevelsService>();
            service->_configClassType = "TestLevelsConfig";
            if (configure) configure(*service);
            Engine::DontDestroyOnLoad(go);
            go->SetActive(true);
        });
        return service;
    }

    /// The framework's `LevelsManager` with a loader of its own class on its object.
    template <class Loader = ManualLoader>
    std::pair<Tavrick::Services::LevelsManager*, Loader*> PlaceLevelsManager(int repeatFromLevel = 1) {
        Tavrick::Services::LevelsManager* manager = nullptr;
        Loader* loader = nullptr;
        LoadServicesScene([&] {
            Engine::GameObject* go = Engine::GameObject::Create("LevelsManager");
            go->SetActive(false);
            loader = go->AddComponent<Loader>();
            manager = go->AddComponent<Tavrick::Services::LevelsManager>();
            manager->_repeatFromLevel = repeatFromLevel;
            Engine::DontDestroyOnLoad(go);
            go->SetActive(true);
        });
        return {manager, loader};
    }

    int Builds(const std::string& scene) const {
        auto it = builds->find(scene);
        return it == builds->end() ? 0 : it->second;
    }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }
    /// The application restarted: everything gone, a fresh save service over the same disk.
    void RestartApplication() {
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        saves = std::make_unique<LevelsTest::MemorySaves>(saves->disk);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves.get());
        analytics = OpenedAnalytics::BindOpened();
    }

    std::unique_ptr<LevelsTest::MemorySaves> saves;
    OpenedAnalytics* analytics = nullptr;
    std::shared_ptr<std::map<std::string, int>> builds;
    std::function<void()> placeScene;
};

}  // namespace SceneLevelsTest
