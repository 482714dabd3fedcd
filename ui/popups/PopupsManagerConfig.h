#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::UI {

/// Replaces the asset name of one popup.
struct PopupStringPair {
    POPUP PopupType = POPUP::PurchaseSuccess;
    std::string StringValue;

    TAVRICK_RECORD(PopupType, StringValue)
};

/// Configuration of `PopupsManager` ("ServiceConfigs/PopupsManager").
class PopupsManagerConfig : public ServiceConfig {
public:
    /// Time stands still (time scale 0) while any popup is open.
    bool ControlTimeScale = false;
    /// The first pair naming a popup wins.
    std::vector<PopupStringPair> PopupPrefabOverrides;

    TAVRICK_ASSET_RECORD(ServiceConfig, ControlTimeScale, PopupPrefabOverrides)
};

}  // namespace Tavrick::UI
