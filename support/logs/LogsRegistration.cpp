#include "support/logs/LogsRegistration.h"

#include "engine/core/GameObject.h"
#include "framework/services/ServiceInterfaceBinder.h"
#include "framework/startup/FrameworkScenes.h"
#include "support/logs/DebugLogHandler.h"
#include "support/logs/DevDebugLogHandler.h"

namespace Tavrick::Support {

void RegisterLogs() {
    // The loader wakes all its children before the first service loads, so both handlers
    // listen from the start-up's first line on, whichever chunk holds them.
    AddLoaderChild(1, "DebugLogHandler", [](Engine::GameObject& child) {
        auto* handler = child.AddComponent<Debuging::DebugLogHandler>();
        child.AddComponent<ServiceInterfaceBinder>()->BindedComponent = handler;
    });
    AddLoaderChild(1, "DevDebugLogHandler", [](Engine::GameObject& child) {
        auto* handler = child.AddComponent<DevDebugLogHandler>();
        child.AddComponent<ServiceInterfaceBinder>()->BindedComponent = handler;
    });
}

}  // namespace Tavrick::Support
