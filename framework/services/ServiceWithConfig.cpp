/*
 * Gives a service its configuration in two layers: the built-in asset, or class defaults when
 * there is none, and then the remote JSON value laid over it. Load runs both steps in one call and
 * marks the service loaded whatever became of the remote part. Both work on the one object behind
 * _serviceConfig, which is set before the first early return.
 */
#include "framework/services/ServiceWithConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IRemoteConfigManager.h"

namespace Tavrick {

void ServiceWithConfig::Load() {
    Engine::Debug::Log(gameObject()->name + " Load", this);
    LoadServiceConfig();
    ServiceLoadingComplete();
}

void ServiceWithConfig::LoadServiceConfig() {
    const ConfigTypeInfo& type = ConfigType();
    _serviceConfig = type.load(ResourcePath());
    if (!_serviceConfig) {
        // Made on the first miss and kept, so a later load without an asset reuses the same
        // object.
        if (!defaultConfig_) defaultConfig_ = type.create();
        _serviceConfig = defaultConfig_.get();
    }

    const std::string remoteVarId = _serviceConfig->RemoteVarID;
    // An asset without a remote id is purely local, so no remote manager is needed.
    if (remoteVarId.empty()) return;

    const std::string& objectName = gameObject()->name;
    IRemoteConfigManager* remote = _remoteConfigManager.Get();
    if (!remote) {
        Engine::Debug::LogWarning(
            objectName + ": Load ServiceWithConfig failed: Can't resolve IRemoteConfigManager", this);
        return;
    }
    // Only a warning: the read below still goes ahead, and an empty answer leaves the local values
    // in place.
    if (!remote->IsLoaded()) {
        Engine::Debug::LogWarning(
            objectName +
                ": Load ServiceWithConfig failed: IRemoteConfigManager service is not loaded "
                "yet! Will be get blank or cached value from previous session.",
            this);
    }
    if (Engine::Application::isEditor() && _doNotOverwriteFromRemote) return;

    const std::string json = remote->GetValue(remoteVarId);
    if (json.empty()) {
        Engine::Debug::LogWarning(objectName + ": Load ServiceWithConfig failed: can't find var " +
                                      remoteVarId + " in remote config",
                                  this);
        return;
    }
    (void)ParseServiceConfig(json);
}

bool ServiceWithConfig::ParseServiceConfig(const std::string& json) {
    std::string error;
    if (_serviceConfig->FromJsonOverwrite(json, &error)) return true;
    // The engine's overwrite checks the whole text before it writes, so the asset is as loaded.
    Engine::Debug::LogError(gameObject()->name + ": Load ServiceWithConfig failed: remote value of " +
                                _serviceConfig->RemoteVarID + " is not valid for " +
                                ConfigType().type.Name() + ": " + error,
                            this);
    return false;
}

}  // namespace Tavrick
