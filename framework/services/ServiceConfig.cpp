#include "framework/services/ServiceConfig.h"

#include "engine/core/Debug.h"

namespace Tavrick {

void ServiceConfig::ParseObjectToJsonInLog() const {
    Engine::Debug::Log("RemoteJsonObject: " + name + " " + Engine::LogExcerpt(ToJson(true)), this);
}

}  // namespace Tavrick
