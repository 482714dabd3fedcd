#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/levels/scenelevels/ILevelsLoader.h"

namespace Tavrick::Services {

/// Loads the scene whose build index is the level number, in the background, one load at a
/// time, without a callback.
class SimpleSceneLevelLoader : public Engine::Behaviour, public ILevelLoader {
public:
    /// Ignored while a load runs.
    void Load(int level) override;
    bool IsLoading() const { return _isLoading; }

protected:
    void OnDisable() override { _isLoading = false; }

private:
    Engine::Task<void> LoadRoutine(int level);

    bool _isLoading = false;
};

}  // namespace Tavrick::Services
