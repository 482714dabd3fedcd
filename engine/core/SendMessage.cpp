/*
 * Delivers a named message to a game object's receiver components and warns when none of them
 * handles it.
 */
#include "engine/core/SendMessage.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

void SendMessage(GameObject& target, std::string_view message) {
    bool answered = false;
    for (IMessageReceiver* receiver : target.GetComponents<IMessageReceiver>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(receiver);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        // The call stands left of ||, so later receivers still run after one has answered.
        answered = receiver->OnMessage(message) || answered;
    }
    if (!answered)
        Debug::LogWarning("SendMessage " + std::string(message) + " has no receiver on " + target.name,
                          &target);
}

}  // namespace Engine
