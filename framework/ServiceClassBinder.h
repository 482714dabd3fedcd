#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick {

/// Binds another component, set in scene data, under its runtime class when this binder wakes.
class ServiceClassBinder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> BindedComponent;
    /// Leaves an existing binding of the key alone.
    bool bindOnlyIfNotBinded = false;

    void BindService();
    void Awake() override { BindService(); }
};

}  // namespace Tavrick
