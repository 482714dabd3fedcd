/*
 * Switches the debug console on or off when ConfigLoaded is called, from the build type, the
 * release-unlock setting and the device id.
 */
#include "support/debug/VarloConsoleRemoteActivator.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "platform/DebugConsole.h"
#include "support/debug/DebugUnlockSettings.h"

namespace Tavrick::Debuging {

void VarloConsoleRemoteActivator::ConfigLoaded() {
    const std::string& device = Engine::SystemInfo::deviceUniqueIdentifier;
    const bool developmentBuild = Engine::Application::isDevelopmentBuild();
    if (!developmentBuild && DebugUnlockSettings::Current().ReleaseUnlockEnabled &&
        std::find(_devices.begin(), _devices.end(), device) != _devices.end()) {
        Platform::DebugConsole::SetEnabled(_enabled);
        return;
    }
    // In a release build this is false, so an unlisted device has the console switched off
    // explicitly.
    Platform::DebugConsole::SetEnabled(_enabled && developmentBuild);
}

}  // namespace Tavrick::Debuging
