#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tavrick::Helpers {

/// A scene event: (the other object, the own object).
using OnTrigger = Engine::Event<Engine::GameObject*, Engine::GameObject*>;

/// Raises `OnEnter` / `OnExit` when an object tagged `checkTag` enters or leaves the own
/// trigger; any other object is ignored.
class TriggerHelper : public Engine::Behaviour {
public:
    OnTrigger OnEnter;
    OnTrigger OnExit;
    std::string checkTag;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Tavrick::Helpers
