#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "game/levels/progression/LevelSaveInfo.h"

namespace Game::Managers::Levels {

/// Base of the scene's level manager: the level counter and its save form. When created it
/// binds itself, resolves its injected fields and loads. It never registers itself as a
/// saveable: the records it registers under their own keys are the stored form.
class BaseSceneLevelsManager : public Engine::Behaviour,
                               public Tavrick::Injectable,
                               public Tavrick::Saves::ISaveable {
public:
    /// "game-levels".
    std::string SaveId() const override;
    /// {"levelsData": the counter's URL-escaped JSON}.
    Engine::Json::OrderedValue Save() override;
    virtual void Load() = 0;
    virtual void LoadLevel(int level) = 0;
    virtual void NextLevel() = 0;
    virtual void RestartLevel() = 0;
    virtual void SetupNextLevel() = 0;

    int TotalLevels() const { return _saveInfo->TotalLevels(); }
    int CurrentLevelId() const { return _saveInfo->lastLevelId; }
    int CurrentLastLevel() const { return _saveInfo->CurrentLastLevel(); }
    Tavrick::Services::LevelSaveInfo& SaveInfo() const { return *_saveInfo; }

    /// Scene value: the level a new pass over the levels starts from.
    int _repeatFromLevel = 1;

protected:
    /// Binds the manager under its class; the subclass names the class.
    virtual void BindSelf() = 0;
    virtual void UnbindSelf() = 0;
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<Tavrick::Services::LevelSaveInfo> _saveInfo = std::make_shared<Tavrick::Services::LevelSaveInfo>();
    Tavrick::InjectService<Tavrick::Saves::ISaveService> _saveManager{this};
};

}  // namespace Game::Managers::Levels
