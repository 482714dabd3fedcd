#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
}

namespace Game::Helpers {

/// Switches a screen-overlay canvas to render through a camera, then removes itself.
class SetCanvasCamera : public Engine::Behaviour {
public:
    float _planeDistance = 100;
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Game::Helpers
