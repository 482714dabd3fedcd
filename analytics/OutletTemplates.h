#pragma once

#include <string>

#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Tavrick::Analytics {

/// The values of the outlet templates ("Analytics/OutletTemplates" among the assets): the
/// vendors' app keys and the outlets' switches.
class OutletTemplates : public Engine::ScriptableObject {
public:
    std::string AppsflyerDevKey;
    std::string GooglePublicKey;
    std::string UwpAppID;
    std::string IosAppNumberID;
    int FirebaseSessionTimeoutDurationMS = 180000;
    bool FacebookTrackAppLaunch = true;
    bool FacebookTrackInstall = true;
    bool DataLakeGetDeviceAndAdIdByTRD = true;
    std::string DataLakeEnvironmentKeyDev;
    std::string DataLakeEnvironmentKeyLive;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, AppsflyerDevKey, GooglePublicKey, UwpAppID, IosAppNumberID,
                         FirebaseSessionTimeoutDurationMS, FacebookTrackAppLaunch, FacebookTrackInstall,
                         DataLakeGetDeviceAndAdIdByTRD, DataLakeEnvironmentKeyDev, DataLakeEnvironmentKeyLive)
};

}  // namespace Tavrick::Analytics
