#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"
#include "game/levels/progression/LevelSaveInfo.h"
#include "game/levels/scenelevels/ILevelsManager.h"

namespace Tavrick::Services {

/// The framework's scene-per-level manager (not the game's own level manager, which keeps every
/// level in one scene): the level counter under the save key "levelsData" and an
/// `ILevelsLoader` on its own object that loads each level's scene. Bound under
/// `ILevelsManager`; a project places it under the start-up loader.
///
/// The game keeps its own progression under the same key: when the key is taken already the
/// manager refuses to share it (an error line) and keeps its counter in memory only.
class LevelsManager : public Service, public ILevelsManager, public Saves::ISaveable {
    TAVRICK_SERVICE_BIND(ILevelsManager)

public:
    static constexpr std::string_view kLog = "LevelsManager: ";

    /// Loaded at once: registers the counter, takes the loader and its level count.
    void Load() override;

    Engine::Event<>& OnLevelStartLoad() override { return _onLevelStartLoad; }
    Engine::Event<>& OnLevelCompleteLoad() override { return _onLevelCompleteLoad; }

    void SaveAll(bool force) override;
    void RestartLevel() override;
    void LoadLevel(int level) override;
    void NextLevel() override;
    int CurrentLevel() const override { return _levelSaveInfo->lastLevelId; }
    std::string CurrentLevelNumber() const override { return std::to_string(CurrentLastLevel()); }
    int TotalLevels() const override { return _levelSaveInfo->TotalLevels(); }
    int CurrentLastLevel() const override { return _levelSaveInfo->CurrentLastLevel(); }

    /// "game-levels".
    std::string SaveId() const override;
    /// {"levelsData": the counter's URL-escaped JSON}.
    Engine::Json::OrderedValue Save() override;

    /// Whether the counter is registered with the save service (false: the key was taken).
    bool OwnsSaveKey() const { return _ownsSaveKey; }
    const LevelSaveInfo& SaveInfo() const { return *_levelSaveInfo; }

    /// Scene value: the level a new pass over the levels starts from.
    int _repeatFromLevel = 1;

protected:
    ILevelsLoader* LevelsLoader() const override { return _levelsLoader.Get(); }

private:
    void RefreshTotal();
    void LoadCurrent();
    void ReportOpened();

    Engine::Event<> _onLevelStartLoad;
    Engine::Event<> _onLevelCompleteLoad;
    std::shared_ptr<LevelSaveInfo> _levelSaveInfo = std::make_shared<LevelSaveInfo>();
    Engine::Ref<ILevelsLoader> _levelsLoader;
    InjectService<Saves::ISaveService> _saveService{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    Engine::Subscription _levelChanged;
    bool _ownsSaveKey = false;
};

}  // namespace Tavrick::Services
