/*
 * Builds the key with typeid on a reference, which yields the most derived class.
 */
#include "framework/services/ServiceClassBinder.h"

#include <typeinfo>

namespace Tavrick {

std::optional<Engine::TypeKey> ServiceClassBinder::KeyFor(Engine::Component& component) {
    return Engine::TypeKey(typeid(component));
}

}  // namespace Tavrick
