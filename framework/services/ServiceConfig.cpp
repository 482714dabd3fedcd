/*
 * Writes a configuration asset to the log as JSON, passed through LogExcerpt to limit its length.
 */
#include "framework/services/ServiceConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick {

TAVRICK_ASSET_RECORD_JSON(ServiceConfig)

void ServiceConfig::ParseObjectToJsonInLog() const {
    Engine::Debug::Log("RemoteJsonObject: " + name + " " + Engine::LogExcerpt(ToJson(true)), this);
}

}  // namespace Tavrick
