#pragma once

namespace Tavrick {

/// The load contract of start-up: `Load` starts loading; `IsLoaded` turns true when it ended.
/// Interfaces of services that report loading derive from it virtually, so one implementation
/// in `Service` serves them all.
class IService {
public:
    virtual ~IService() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
};

}  // namespace Tavrick
