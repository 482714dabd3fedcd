#pragma once

// Components that turn what happens to their object into events: a trigger entered, the
// object enabled or disabled, an animation's completion event.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Animator.h"

namespace Engine {
class Collider;
}

namespace Tavrick::Components {

class TriggerEvent : public Engine::Behaviour {
public:
    Engine::Event<> EnterEvent;
    void OnTriggerEnter(Engine::Collider&) override { EnterEvent.Invoke(); }
};

}  // namespace Tavrick::Components

namespace Game::Helpers {

class EnableDisableEvents : public Engine::Behaviour {
public:
    Engine::Event<> OnEnabled;
    Engine::Event<> OnDisabled;

protected:
    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

class AnimationCompleteEventHelper : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    /// An animation event "OnAnimationComplete" with its text.
    void OnAnimationEvent(const Engine::AnimationEvent& e) override {
        if (e.functionName == "OnAnimationComplete") OnAnimationComplete(e.stringParameter);
    }
    void OnAnimationComplete(const std::string& key) { OnComplete.Invoke(key); }
    Engine::Event<std::string> OnComplete;
};

}  // namespace Tavrick::Game::Helpers
