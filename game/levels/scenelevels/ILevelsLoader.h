#pragma once

#include <functional>

namespace Tavrick::Services {

/// Loads the scene of a level for the framework's level manager.
class ILevelsLoader {
public:
    virtual ~ILevelsLoader() = default;
    virtual int TotalLevels() = 0;
    /// Calls back once the level's scene has loaded; a loader may ignore a request while busy.
    virtual void LoadLevel(int level, std::function<void()> callback) = 0;
};

/// Loads the scene of a level, without telling when it is done.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    virtual void Load(int level) = 0;
};

}  // namespace Tavrick::Services
