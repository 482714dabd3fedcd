#pragma once

#include "framework/services/ServiceBinder.h"

namespace Tavrick {

/// Binds another component, set in scene data, under its runtime class when this binder wakes.
class ServiceClassBinder : public ServiceBinder {
protected:
    std::optional<Engine::TypeKey> KeyFor(Engine::Component& component) override;
};

}  // namespace Tavrick
