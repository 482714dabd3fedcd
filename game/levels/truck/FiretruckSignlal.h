#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Tavrick::Game::Levels {

/// The horn button in the cab: pressed it sinks to `_pushForce` and sounds, released it
/// springs back and raises `OnSignalPushed`. Its source follows the sound-effects switch.
class FiretruckSignlal : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    Engine::Event<> OnSignalPushed;
    bool isPushed = false;
    Engine::Ref<Engine::GameObject> _signalTutorUI;
    /// The button's local z while held.
    float _pushForce = 0;
    Engine::Ref<Engine::AudioSource> _source;

    void Highlight();
    void DisableHighlight();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 _startPos;
    Engine::Subscription _muteSubscription;
};

}  // namespace Tavrick::Game::Levels
