#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/levels/scenelevels/ILevelsLoader.h"

namespace Tavrick::Services {

/// Loads the scene whose build index is the level number (scene 0 is not a level), in the
/// background, one load at a time.
class SceneLevelsLoader : public Engine::Behaviour, public ILevelsLoader {
public:
    /// The scenes in the build minus the first.
    int TotalLevels() override;
    /// Ignored while a load runs; otherwise loads scene `level` and calls back when it is in.
    void LoadLevel(int level, std::function<void()> callback) override;
    bool IsLoading() const { return _isLoading; }

protected:
    /// A load stopped with its object is over: the next request is taken again.
    void OnDisable() override { _isLoading = false; }

private:
    Engine::Task<void> LoadRoutine(int level, std::function<void()> callback);

    bool _isLoading = false;
};

}  // namespace Tavrick::Services
