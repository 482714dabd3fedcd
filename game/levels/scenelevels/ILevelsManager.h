#pragma once

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/services/IService.h"
#include "game/levels/scenelevels/ILevelsLoader.h"

namespace Tavrick::Services {

/// The framework's scene-per-level manager: one scene per level, loaded through a pluggable
/// `ILevelsLoader`, with the level counter of the game's own records.
class ILevelsManager : public virtual IService {
public:
    virtual Engine::Event<>& OnLevelStartLoad() = 0;
    virtual Engine::Event<>& OnLevelCompleteLoad() = 0;

    /// The loader as `T`; null when there is none, and null with an error when it is of
    /// another class.
    template <class T>
    T* GetLevelLoaderImplementation() {
        ILevelsLoader* loader = LevelsLoader();
        if (!loader) return nullptr;
        T* typed = dynamic_cast<T*>(loader);
        if (!typed)
            Engine::Debug::LogError("LevelsManager: GetLevelLoaderImplementation: the loader is not a " +
                                    Engine::TypeKey::Of<T>().Name());
        return typed;
    }

    virtual void SaveAll(bool force) = 0;
    virtual void RestartLevel() = 0;
    virtual void LoadLevel(int level) = 0;
    virtual void NextLevel() = 0;
    virtual int CurrentLevel() const = 0;
    /// The shown number as text.
    virtual std::string CurrentLevelNumber() const = 0;
    virtual int TotalLevels() const = 0;
    /// The shown number.
    virtual int CurrentLastLevel() const = 0;

protected:
    /// The loader in use, or null.
    virtual ILevelsLoader* LevelsLoader() const = 0;
};

}  // namespace Tavrick::Services
