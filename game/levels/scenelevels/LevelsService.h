#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "game/levels/scenelevels/BaseLevelScenePreloader.h"
#include "game/levels/scenelevels/BaseLevelsConfig.h"
#include "game/levels/scenelevels/ILevelsService.h"
#include "game/levels/scenelevels/LevelSaveData.h"
#include "game/levels/scenelevels/LevelsLoadMode.h"

namespace Tavrick::Services {

/// The framework's scene-per-level service: the level list of a configuration asset (its class
/// named by `_configClassType`, read from "ServiceConfigs/LevelsService"), the progress record
/// under the save key "levelsData", and one scene per level ("Main1", "Main2", ... with the
/// default prefix) or the prefix's scene loaded again for every level, behind an optional
/// loading screen. Bound under `ILevelsService`; a project places it under the start-up loader.
///
/// The game keeps its own progression under the same key: when the key is taken already the
/// service refuses to share it (an error line) and keeps its progress in memory only. One
/// level loads at a time: a level request while a scene loads is refused with a warning, so
/// the progress never runs ahead of the scene shown.
class LevelsService : public ServiceWithConfig, public ILevelsService, public Saves::ISaveable {
    TAVRICK_SERVICE_BIND(ILevelsService)

public:
    /// Hides the loading screen, reads the configuration, registers the progress record and
    /// takes the number of levels (never more than the build has scenes for in the loading mode).
    void Load() override;

    Engine::Event<>& OnLevelLoadStart() override { return _onLevelLoadStart; }
    Engine::Event<>& OnLevelLoadComplete() override { return _onLevelLoadComplete; }

    int CurrentLevelId() const override { return _levelSaveData->lastLevelId; }
    int CurrentLastLevel() const override { return _levelSaveData->lastLevelId + _levelSaveData->levelAdd; }
    int TotalLevels() const override { return _totalLevels; }
    void SaveAll(bool force) override;
    void RestartLevel() override;
    void LoadLevel(int level) override;
    void NextLevel() override;

    /// "game-levels".
    std::string SaveId() const override;
    /// {"levelsData": the progress record's URL-escaped JSON}.
    Engine::Json::OrderedValue Save() override;

    /// The scene a level is loaded from: the prefix and the level number, or the prefix alone.
    std::string SceneName(int level) const;
    bool IsLoadingLevel() const { return _loadRoutine.IsRunning(); }
    bool OwnsSaveKey() const { return _ownsSaveKey; }
    const LevelSaveData& SaveData() const { return *_levelSaveData; }
    BaseLevelsConfig* Config() const { return _config; }

    // Scene values.
    std::string _levelPrefix = "Main";
    /// The class of the configuration asset, as registered with `BaseLevelsConfig::RegisterClass`.
    std::string _configClassType;
    bool _sendAnalytics = true;
    bool _autoSave = true;
    int _repeatFromLevel = 1;
    Engine::Ref<BaseLevelScenePreloader> _preloaderView;
    LevelsLoadMode _loadingMode = LevelsLoadMode::SceneLoadingMode;

protected:
    const ConfigTypeInfo& ConfigType() const override;
    std::shared_ptr<BaseLevelModel> LevelData(int level) const override;
    std::shared_ptr<BaseLevelModel> SavedLevelData() const override { return _levelModel; }

private:
    /// False (with a warning) while a level's scene is loading.
    bool CanLoad(const char* operation) const;
    void SetLevel(int level);
    void SetNextLevel();
    /// Wraps past the last level, takes the level's model and saves.
    void ApplyLevel();
    void StartSceneRoutine(int level);
    Engine::Task<void> LoadSceneRoutine(int level);
    void RestoreSavedModel();

    Engine::Event<> _onLevelLoadStart;
    Engine::Event<> _onLevelLoadComplete;
    std::shared_ptr<LevelSaveData> _levelSaveData = std::make_shared<LevelSaveData>();
    InjectService<Analytics::IAnalyticsManager> _analyticsService{this};
    InjectService<Saves::ISaveService> _saveService{this};
    int _totalLevels = 0;
    BaseLevelsConfig* _config = nullptr;

    /// The current level's model as the configuration gave it (a project's class), or the base
    /// fields read back from the save.
    std::shared_ptr<BaseLevelModel> _levelModel;
    Engine::RoutineHandle _loadRoutine;
    bool _ownsSaveKey = false;
};

}  // namespace Tavrick::Services
