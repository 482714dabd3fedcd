#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/core/TypeInfo.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick {

/// How a service's configuration class is loaded and made: what `ConfigType` answers.
struct ConfigTypeInfo {
    Engine::TypeKey type;
    /// The built-in asset at a path as this class, or null.
    ServiceConfig* (*load)(std::string_view path);
    /// A fresh instance with the class defaults.
    std::unique_ptr<ServiceConfig> (*create)();
};

template <class TConfig>
const ConfigTypeInfo& ConfigTypeOf() {
    static_assert(std::is_base_of_v<ServiceConfig, TConfig>);
    static const ConfigTypeInfo info{
        Engine::TypeKey::Of<TConfig>(),
        [](std::string_view path) -> ServiceConfig* { return Engine::Resources::TryLoad<TConfig>(path); },
        []() -> std::unique_ptr<ServiceConfig> { return std::make_unique<TConfig>(); },
    };
    return info;
}

/// A service that owns one configuration asset, read from "ServiceConfigs/" + its class name
/// (class defaults when missing) and overlaid field by field from the remote-configuration
/// value under the asset's `RemoteVarID`.
class ServiceWithConfig : public Service {
public:
    static constexpr std::string_view PATH_RESOURCES = "Resources";
    static constexpr std::string_view PATH_CONFIGS = "ServiceConfigs";

    /// Logs "<object name> Load", loads the configuration, marks the service loaded.
    void Load() override;

    /// The runtime class's simple name ("SaveService").
    std::string ServiceName() const { return TypeName(); }
    /// "ServiceConfigs/" + `ServiceName`.
    std::string ResourcePath() const { return std::string(PATH_CONFIGS) + "/" + ServiceName(); }

protected:
    /// The configuration class of the service.
    virtual const ConfigTypeInfo& ConfigType() const = 0;
    /// Overwrites the asset's fields from the JSON text. Text that does not parse, or that does
    /// not fit the class, changes nothing: it is logged and false comes back.
    virtual bool ParseServiceConfig(const std::string& json);
    void OnDisable() override {}

    /// Finds the asset and applies the remote overlay; subclasses that override `Load` call it first.
    void LoadServiceConfig();

    InjectService<IRemoteConfigManager> _remoteConfigManager{this};
    /// Honoured only inside the engine's editor, which this program never is.
    bool _doNotOverwriteFromRemote = false;
    /// The asset in use after `LoadServiceConfig`; null before.
    ServiceConfig* _serviceConfig = nullptr;

private:
    std::unique_ptr<ServiceConfig> defaultConfig_;  // owns the asset when none was found
};

/// A `ServiceWithConfig` whose configuration class is `TConfig`, with the typed `Config`.
template <class TConfig>
class ServiceWithConfigOf : public ServiceWithConfig {
public:
    /// The loaded configuration; null before `LoadServiceConfig`.
    TConfig* Config() const { return static_cast<TConfig*>(_serviceConfig); }

protected:
    const ConfigTypeInfo& ConfigType() const override { return ConfigTypeOf<TConfig>(); }
};

}  // namespace Tavrick
