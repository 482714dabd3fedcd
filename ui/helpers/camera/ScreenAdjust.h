#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
}

namespace Tavrick::Components {

/// Fits an orthographic camera to a target resolution: the height always, the width too when
/// the screen is narrower than the target.
class ScreenAdjust : public Engine::Behaviour {
public:
    float TargetWidth = 1920, TargetHeight = 1080, PixelsPerUnit = 100;
    Engine::Ref<Engine::Camera> currentCamera;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tavrick::Components
