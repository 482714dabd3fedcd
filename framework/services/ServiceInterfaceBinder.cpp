/*
 * Chooses a binding key from the interface list a component declares; one that is not Injectable
 * counts as having an empty list.
 */
#include "framework/services/ServiceInterfaceBinder.h"

#include <vector>

#include "engine/core/Debug.h"
#include "framework/services/InjectService.h"

namespace Tavrick {

std::optional<Engine::TypeKey> ServiceInterfaceBinder::KeyFor(Engine::Component& component) {
    const auto* injectable = dynamic_cast<const Injectable*>(&component);
    const std::vector<Engine::TypeKey> interfaces =
        injectable ? injectable->ServiceInterfaces() : std::vector<Engine::TypeKey>{};
    if (interfaces.empty()) {
        Engine::Debug::LogWarning(
            "ServiceInterfaceBinder: " + component.FullTypeName() + " implements no interface", this);
        return std::nullopt;
    }
    // Declaration order decides: for a list of A, then B, only A becomes the key.
    return interfaces.front();
}

}  // namespace Tavrick
