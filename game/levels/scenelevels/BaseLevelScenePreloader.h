#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tavrick::Services {

/// The loading screen `LevelsService` shows over a level's scene load. The service waits for
/// `Show` before it starts the load and for `Hide` before it lets the new scene in.
class BaseLevelScenePreloader : public Engine::Behaviour {
public:
    virtual Engine::Task<void> Show() = 0;
    virtual Engine::Task<void> Hide() = 0;
    /// `progress` 0..1; the default logs "LoadScene Progress:{0:f0}" with progress × 100.
    virtual void UpdateLoadProgress(float progress);
};

}  // namespace Tavrick::Services
