/*
 * Registers a scene component with ServiceLocator under one interface key, taken from the list
 * that the component reports through Injectable.
 */
#include "framework/ServiceInterfaceBinder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/InjectService.h"
#include "framework/ServiceLocator.h"

namespace Tavrick {

void ServiceInterfaceBinder::BindService() {
    Engine::Component* component = BindedComponent.Get();
    if (!component) {
        Engine::Debug::LogWarning("ServiceInterfaceBinder: no component to bind on " + gameObject()->name,
                                  this);
        return;
    }
    // A component that is not Injectable gives null here and is treated like one with an empty
    // list.
    const auto* injectable = dynamic_cast<const Injectable*>(component);
    const std::vector<Engine::TypeKey> interfaces =
        injectable ? injectable->ServiceInterfaces() : std::vector<Engine::TypeKey>{};
    if (interfaces.empty()) {
        Engine::Debug::LogWarning(
            "ServiceInterfaceBinder: " + component->FullTypeName() + " implements no interface", this);
        return;
    }
    // Only the front entry counts: with a list of A, B the component is checked and bound under A,
    // not B.
    if (bindOnlyIfNotBinded && ServiceLocator::IsBind(interfaces.front())) return;
    ServiceLocator::Bind(interfaces.front(), component);
}

}  // namespace Tavrick
