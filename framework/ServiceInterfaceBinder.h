#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick {

/// Binds another component, set in scene data, under the first interface its class lists
/// (`TAVRICK_SERVICE_INTERFACES`) when this binder wakes. A component that lists none is
/// reported and left unbound.
class ServiceInterfaceBinder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> BindedComponent;
    /// Leaves an existing binding of the key alone.
    bool bindOnlyIfNotBinded = false;

    void BindService();
    void Awake() override { BindService(); }
};

}  // namespace Tavrick
