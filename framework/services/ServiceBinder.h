#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace Tavrick {

/// Binds another component, set in scene data, when this binder wakes. Subclasses choose the key.
class ServiceBinder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> BindedComponent;
    /// Leaves an existing binding of the key alone.
    bool bindOnlyIfNotBinded = false;

    void BindService();
    void Awake() override { BindService(); }

protected:
    /// The key for `component`, or nothing (after logging why) to leave it unbound.
    virtual std::optional<Engine::TypeKey> KeyFor(Engine::Component& component) = 0;
};

}  // namespace Tavrick
