/*
 * Asks the subclass for a key and binds the scene-set component under it, stopping when either is
 * absent.
 */
#include "framework/services/ServiceBinder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick {

void ServiceBinder::BindService() {
    Engine::Component* component = BindedComponent.Get();
    if (!component) {
        Engine::Debug::LogWarning(TypeName() + ": no component to bind on " + gameObject()->name, this);
        return;
    }
    std::optional<Engine::TypeKey> key = KeyFor(*component);
    if (!key) return;
    // IsBind also counts a key whose service was destroyed, so that entry stays too.
    if (bindOnlyIfNotBinded && ServiceLocator::IsBind(*key)) return;
    ServiceLocator::Bind(*key, component);
}

}  // namespace Tavrick
