#pragma once

// Level objects, a save service that keeps its "disk" in memory, and a level manager built the
// way the game scene builds it: for the levels library's tests, fuzz targets and benchmarks
// (no test framework in here).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/progression/LevelsManager.h"

namespace LevelsTest {

using Tavrick::LevelRemoteData;
using Tavrick::LevelType;
using Tavrick::Game::Levels::LevelsManager;

/// A level object of any kind, recording what the manager asked of it.
class TestLevel : public Engine::Behaviour, public Tavrick::ILevelController {
public:
    Tavrick::LevelType kind = Tavrick::LevelType::Main;
    int totalSubLevels = 5;
    bool templateLevel = false;
    int subLevel = 0;
    int level = 0;
    int currentLastLevel = 0;
    int hides = 0, shows = 0, completes = 0;
    Engine::Event<> failed, stageComplete, complete;

    bool IsTemplateLevel() const override { return templateLevel; }
    Tavrick::LevelType LevelType() const override { return kind; }
    int CurrentStage() const override { return 1; }
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return failed; }
    Engine::Event<>& OnLevelStageComplete() override { return stageComplete; }
    Engine::Event<>& OnLevelComplete() override { return complete; }
    int SubLevel() const override { return subLevel; }
    void SetSubLevel(int value) override { subLevel = value; }
    int TotalSubLevels() const override { return totalSubLevels; }
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    int CurrentLastLevel() const override { return currentLastLevel; }
    void SetCurrentLastLevel(int value) override { currentLastLevel = value; }
    void FirstRun() override {}
    void Activate() override {}
    void Deactivate() override {}
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void CompleteLevel() override {
        ++completes;
        complete.Invoke();
    }
};

/// A level object that is told when it becomes current and when it is left.
class OpenCloseLevel : public TestLevel, public Tavrick::IOpenCloseLevelBehavior {
public:
    std::vector<std::string> calls;
    void Close() override { calls.push_back("Close"); }
    void Open() override { calls.push_back("Open"); }
};

/// A save service whose write is immediate: every `Save` stores each registered record's text
/// in `disk`; a fresh service over the same disk reads them back, as a restarted game would.
class MemorySaves : public Tavrick::Saves::ISaveService {
public:
    explicit MemorySaves(std::shared_ptr<std::map<std::string, std::string>> disk =
                             std::make_shared<std::map<std::string, std::string>>())
        : disk(std::move(disk)) {}

    std::shared_ptr<std::map<std::string, std::string>> disk;
    std::vector<std::pair<std::string, Tavrick::Saves::SaveRecord>> records;
    int saveRequests = 0;
    std::vector<std::string> unreadable;

    void Load() override {}
    bool IsLoaded() const override { return true; }
    using ISaveService::RegisterAndLoad;
    void RegisterAndLoad(const std::string& key, Tavrick::Saves::SaveRecord record) override {
        records.emplace_back(key, record);
        auto it = disk->find(key);
        if (it != disk->end() && !record.FromJsonOverwrite(it->second)) unreadable.push_back(key);
    }
    bool IsKeyRegistered(const std::string& key) const override {
        for (const auto& [k, record] : records)
            if (k == key) return true;
        return false;
    }
    void Save(bool) override {
        ++saveRequests;
        for (const auto& [key, record] : records) (*disk)[key] = record.ToJson();
    }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return {}; }
    using ISaveService::SaveKeyToJson;
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& record) override { return record.ToJson(); }
};

/// Game data that answers only its level order.
class OrderOnlyGameData : public Tavrick::IGameData {
public:
    std::vector<LevelRemoteData> levels;
    std::vector<UpgradeModel> upgrades;
    void Load() override {}
    bool IsLoaded() const override { return true; }
    const std::vector<UpgradeModel>& GetUpgrades() const override { return upgrades; }
    bool IsUseTestLevels() const override { return true; }
    int GetOpenMetaGameLevel() const override { return 0; }
    float GetBaseSpeed() const override { return 1; }
    float GetBaseBonusSpeed() const override { return 1; }
    int GetWeekIsOverRewardMultiplier() const override { return 3; }
    int GetDefaultCoinsMultiplier() const override { return 2; }
    int GetCycleMultiplierForGADesignEvents() const override { return 20; }
    int GetDefaultCoinsReward() const override { return 50; }
    bool GetUseRoulette() const override { return true; }
    const std::vector<LevelRemoteData>& GetLevels() const override { return levels; }
    Tavrick::PromoType GetPromoType(int) const override { return Tavrick::PromoType::Empty; }
};

/// A level manager whose meta room a test opens and closes.
class MetaRoomLevelsManager : public LevelsManager {
public:
    bool metaRoomOpen = false;

protected:
    bool IsMetaRoomOpen() const override { return metaRoomOpen; }
};

struct LevelSpec {
    LevelType kind;
    int totalSubLevels = 5;
    bool templateLevel = false;
    bool openClose = false;
};

struct SceneSpec {
    std::vector<LevelSpec> levels;
    std::vector<LevelRemoteData> order;
    int repeatFromLevel = 1;
    int repeatFromMainSubLevel = 3;
};

/// Builds the scene's manager with its level objects (inactive until all fields are set, as
/// scene data is), then wakes it: it binds itself and loads.
template <class Manager = LevelsManager>
Manager* MakeManager(const SceneSpec& spec) {
    Engine::GameObject* root = Engine::GameObject::Create("LevelsManager");
    root->SetActive(false);
    auto* manager = root->AddComponent<Manager>();
    manager->_remoteLevels = spec.order;
    manager->_repeatFromLevel = spec.repeatFromLevel;
    manager->_repeatFromMainSubLevel = spec.repeatFromMainSubLevel;
    int i = 0;
    for (const LevelSpec& l : spec.levels) {
        Engine::GameObject* child =
            Engine::GameObject::Create("Level" + std::to_string(++i) + "-" + Tavrick::EnumToString(l.kind),
                                       root->transform());
        TestLevel* level = l.openClose ? child->AddComponent<OpenCloseLevel>() : child->AddComponent<TestLevel>();
        level->kind = l.kind;
        level->totalSubLevels = l.totalSubLevels;
        level->templateLevel = l.templateLevel;
    }
    root->SetActive(true);
    return manager;
}

inline TestLevel* Current(LevelsManager* manager) { return dynamic_cast<TestLevel*>(manager->CurrentLevel()); }

/// One won level as the flow plays it: progression on entering the level-complete view, then
/// the next level on continue.
inline void Win(LevelsManager* manager) {
    manager->SetupNextLevel();
    manager->NextLevel();
}

}  // namespace LevelsTest
