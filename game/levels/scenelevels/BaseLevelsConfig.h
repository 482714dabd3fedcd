#pragma once

#include <memory>
#include <string>

#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"
#include "game/levels/scenelevels/BaseLevelModel.h"

namespace Tavrick::Services {

/// Base of a project's level list, the configuration asset of `LevelsService`. The concrete
/// class is named in the service's scene data and registered with `RegisterClass`; it lists
/// its fields with TAVRICK_ASSET_RECORD(BaseLevelsConfig, ...).
class BaseLevelsConfig : public ServiceConfig {
public:
    /// How many levels the list holds.
    virtual int TotalLevels() const { return 0; }
    /// The model of `level`, or null when the list has none for it.
    virtual std::shared_ptr<BaseLevelModel> GetLevelData(int level) = 0;
    /// Prepares the list once the asset was read (remote overlay included).
    virtual void Initialize() = 0;

    /// Makes the concrete class `T` known under `className`, so a service can name it.
    template <class T>
    static void RegisterClass(const std::string& className) {
        static_assert(std::is_base_of_v<BaseLevelsConfig, T>);
        Register(className, ConfigTypeOf<T>());
    }
    /// The registered class of that name, or null.
    static const ConfigTypeInfo* FindClass(const std::string& className);

private:
    static void Register(const std::string& className, const ConfigTypeInfo& type);
};

}  // namespace Tavrick::Services
