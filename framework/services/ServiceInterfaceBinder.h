#pragma once

#include "framework/services/ServiceBinder.h"

namespace Tavrick {

/// Binds another component, set in scene data, under the first interface its class lists
/// (`TAVRICK_SERVICE_INTERFACES`) when this binder wakes. A component that lists none is
/// reported and left unbound.
class ServiceInterfaceBinder : public ServiceBinder {
protected:
    std::optional<Engine::TypeKey> KeyFor(Engine::Component& component) override;
};

}  // namespace Tavrick
