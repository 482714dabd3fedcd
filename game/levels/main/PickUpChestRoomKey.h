#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Engine {
class Animator;
}

namespace Tavrick::Game::Helpers {
class AnimationCompleteEventHelper;
}

namespace Tavrick::Game::Core {

/// The chest-room key a level drops: picked up by a collider with `_triggerTag` or, with
/// `_byClick`, by a tap; `OnPickUp` follows the pick-up animation's "pickUp" event.
class PickUpChestRoomKey : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static constexpr const char* PickUpEventKey = "pickUp";

    Engine::Event<> OnPickUp;
    Engine::Ref<Engine::Animator> _animator;
    std::string _triggerTag;
    bool _byClick = false;
    Engine::Ref<Game::Helpers::AnimationCompleteEventHelper> _animationCompleteEventHelper;
    static int PickUpANimatorProperty();
    bool _isPickUped = false;
    static int RotateAnimatorProperty();

    void PickUp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    void OnAnimationComplete(const std::string& key);

    Engine::Subscription _relay;
};

}  // namespace Tavrick::Game::Core
