#pragma once

#include <string>

#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Tavrick {

/// Base of every configuration asset ("ServiceConfigs/" + the service's class name). A derived
/// class lists its fields with TAVRICK_ASSET_RECORD(ServiceConfig, fields...).
class ServiceConfig : public Engine::ScriptableObject {
public:
    /// The remote-configuration key whose JSON overwrites the asset's fields; empty: none.
    std::string RemoteVarID;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, RemoteVarID)

    /// Logs "RemoteJsonObject: " + name + " " + the asset as indented JSON (a diagnostic; a
    /// long asset is cut to an excerpt).
    virtual void ParseObjectToJsonInLog() const;
};

}  // namespace Tavrick
