/*
 * Steps through a list of sprites in a coroutine and sets each as the image's override sprite.
 */
#include "ui/helpers/sprites/UISpriteAnimationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Helpers {

void UISpriteAnimationHelper::Awake() { _source = GetComponent<Engine::Image>(); }

void UISpriteAnimationHelper::OnEnable() {
    if (_autoStart) StartAnimation();
}

void UISpriteAnimationHelper::StartAnimation() {
    // Stopping the earlier run keeps two from writing to one image.
    _animation.Stop();
    _animation = StartCoroutine(Animate(), "Animate");
}

Engine::Task<void> UISpriteAnimationHelper::Animate() {
    if (_frames.empty()) co_return;
    do {
        for (const auto& frame : _frames) {
            // The wait comes before the sprite, so at the default delay the first frame shows
            // after a second.
            if (_delay > 0) co_await Engine::WaitForSeconds(_delay);
            else co_await Engine::NextFrame();
            if (auto* image = _source.Get()) image->SetOverrideSprite(frame.Get());
        }
    } while (_loop);
}

}  // namespace Game::Helpers
