/*
 * Declares a sprite player that keeps its coroutine's handle, so a restart or a disable can stop
 * the run.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Game::Helpers {

/// Shows sprite frames one after another on an image.
class UISpriteAnimationHelper : public Engine::Behaviour {
public:
    void StartAnimation();

    // Awake replaces this with the image on the same object.
    Engine::Ref<Engine::Image> _source;
    bool _loop = false;
    std::vector<Engine::Ref<Engine::Sprite>> _frames;
    // Applies at each enable, not just the first.
    bool _autoStart = true;
    float _delay = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _animation.Stop(); }

private:
    Engine::Task<void> Animate();
    Engine::RoutineHandle _animation;
};

}  // namespace Game::Helpers
