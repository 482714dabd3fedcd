#pragma once

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/services/IService.h"
#include "game/levels/scenelevels/BaseLevelModel.h"

namespace Tavrick::Services {

/// The framework's scene-per-level service: a configuration of level models, one scene per
/// level (or one scene reloaded) and an optional loading screen.
class ILevelsService : public virtual IService {
public:
    virtual Engine::Event<>& OnLevelLoadStart() = 0;
    virtual Engine::Event<>& OnLevelLoadComplete() = 0;

    /// The configuration's model of `level` as `T`; null when there is none, and null with an
    /// error when it is of another class.
    template <class T>
    std::shared_ptr<T> GetLevelData(int level) {
        return As<T>(LevelData(level), "GetLevelData");
    }
    /// The current level's model as `T`; null when there is none, and null with an error when
    /// it is of another class (a model read back from the save is a `BaseLevelModel`).
    template <class T>
    std::shared_ptr<T> GetSavedLevelData() {
        return As<T>(SavedLevelData(), "GetSavedLevelData");
    }

    virtual int CurrentLevelId() const = 0;
    /// The shown number.
    virtual int CurrentLastLevel() const = 0;
    virtual int TotalLevels() const = 0;
    virtual void SaveAll(bool force) = 0;
    virtual void RestartLevel() = 0;
    virtual void LoadLevel(int level) = 0;
    virtual void NextLevel() = 0;

protected:
    virtual std::shared_ptr<BaseLevelModel> LevelData(int level) const = 0;
    virtual std::shared_ptr<BaseLevelModel> SavedLevelData() const = 0;

private:
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<BaseLevelModel>& model, const char* operation) {
        if (!model) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(model);
        if (!typed)
            Engine::Debug::LogError(std::string("LevelsService: ") + operation + ": the level model is not a " +
                                    Engine::TypeKey::Of<T>().Name());
        return typed;
    }
};

}  // namespace Tavrick::Services
