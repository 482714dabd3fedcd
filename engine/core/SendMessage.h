#pragma once

#include <string_view>

namespace Engine {

class GameObject;

/// A component that answers messages sent to its object by name (animator states, scene
/// events). Returns whether it has a handler of that name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual bool OnMessage(std::string_view message) = 0;
};

/// Sends `message` to every enabled receiver on `target`, in component order. A message no
/// component answers logs a warning: it is an authoring slip.
void SendMessage(GameObject& target, std::string_view message);

}  // namespace Engine
