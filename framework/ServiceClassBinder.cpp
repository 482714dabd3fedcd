/*
 * Registers a scene component with ServiceLocator, or warns and binds nothing when none is set.
 */
#include "framework/ServiceClassBinder.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/ServiceLocator.h"

namespace Tavrick {

void ServiceClassBinder::BindService() {
    Engine::Component* component = BindedComponent.Get();
    if (!component) {
        Engine::Debug::LogWarning("ServiceClassBinder: no component to bind on " + gameObject()->name, this);
        return;
    }
    // The dereference matters: typeid then yields the derived class, whereas typeid of the pointer
    // would be the same for all components.
    const Engine::TypeKey key(typeid(*component));
    if (bindOnlyIfNotBinded && ServiceLocator::IsBind(key)) return;
    ServiceLocator::Bind(key, component);
}

}  // namespace Tavrick
