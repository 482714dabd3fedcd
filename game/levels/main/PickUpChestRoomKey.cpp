/*
 * Runs the key's pick-up: a trigger contact or a tap starts the animation, and the animation's
 * completion event, relayed by the helper on the same object, raises OnPickUp. The `_isPickUped`
 * flag keeps a second contact or tap from starting it again.
 */
#include "game/levels/main/PickUpChestRoomKey.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "ui/helpers/scene/EventHelpers.h"

namespace Tavrick::Game::Core {

int PickUpChestRoomKey::PickUpANimatorProperty() {
    static const int id = Engine::Animator::StringToHash("pick_up");
    return id;
}

int PickUpChestRoomKey::RotateAnimatorProperty() {
    static const int id = Engine::Animator::StringToHash("rotate");
    return id;
}

void PickUpChestRoomKey::Awake() {
    // An animator assigned beforehand is kept; the search below this object is only a fallback.
    if (!_animator) _animator = GetComponentInChildren<Engine::Animator>(true);
    _animationCompleteEventHelper = GetComponent<Game::Helpers::AnimationCompleteEventHelper>();
    if (auto* relay = _animationCompleteEventHelper.Get())
        _relay = relay->OnComplete.Subscribe([this](const std::string& key) { OnAnimationComplete(key); });
}

void PickUpChestRoomKey::Start() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(RotateAnimatorProperty(), true);
}

void PickUpChestRoomKey::OnDestroy() { _relay.Reset(); }

void PickUpChestRoomKey::OnTriggerEnter(Engine::Collider& other) {
    if (!_isPickUped && other.gameObject()->CompareTag(_triggerTag)) PickUp();
}

void PickUpChestRoomKey::OnPointerClick(Engine::PointerEventData&) {
    if (_byClick && !_isPickUped) PickUp();
}

// Does not test the flag itself; the two input handlers do that before they call it.
void PickUpChestRoomKey::PickUp() {
    _isPickUped = true;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(RotateAnimatorProperty(), false);
        animator->SetTrigger(PickUpANimatorProperty());
    }
}

void PickUpChestRoomKey::OnAnimationComplete(const std::string& key) {
    // The helper passes on other keys as well, and those must not count as a pick-up.
    if (key != PickUpEventKey) return;
    // Unsubscribed before the event goes out, so a repeated "pickUp" key does not raise OnPickUp
    // twice.
    _relay.Reset();
    OnPickUp.Invoke();
}

}  // namespace Tavrick::Game::Core
