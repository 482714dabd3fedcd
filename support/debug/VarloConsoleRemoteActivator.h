#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tavrick::Debuging {

/// Decides, once the configuration is loaded, whether the in-game debug console may open: in a
/// development build when `_enabled`; in a release build only on a listed device, and only
/// when `DebugUnlockSettings` allows release unlocks.
class VarloConsoleRemoteActivator : public Engine::Behaviour {
public:
    void ConfigLoaded();

    std::vector<std::string> _devices;
    bool _enabled = false;
};

}  // namespace Tavrick::Debuging
