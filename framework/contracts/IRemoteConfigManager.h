#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/services/IService.h"

namespace Tavrick {

/// The remote-configuration service: named text values (mostly JSON objects) by key. It reports
/// loaded after its first fetch and activation.
class IRemoteConfigManager : public virtual IService {
public:
    /// Raised after every completed update; readers apply their values again.
    virtual Engine::Event<>& ConfigUpdated() = 0;
    /// The value under the key; "" when none is known.
    virtual std::string GetValue(std::string_view key) = 0;
    /// Fetches and activates the values again.
    virtual void UpdateRemoteConfig() = 0;
};

}  // namespace Tavrick
