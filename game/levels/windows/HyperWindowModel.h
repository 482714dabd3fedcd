#pragma once

#include "engine/core/Object.h"
#include "framework/config/Constants.h"

namespace Tavrick {

class HyperBaseWindow;

/// One open result window of the service.
struct HyperWindowModel {
    POPUP WinId = POPUP::HyperWindowBase;
    Engine::Ref<HyperBaseWindow> WinPrefab;
};

}  // namespace Tavrick
