#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// The tangle level's fixed camera: placed on its snap point, looking at its look point.
class SimpleCameraController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _lookPoint;
    Engine::Ref<Engine::Transform> _snapPoint;
    float _aspect = 0.5625f;
    float _defaultFov = 60.0f;
    Engine::Ref<Engine::Camera> _camera;

    /// Without a look or snap point the camera keeps its own placement and field of view.
    void SetupCamera();

    void Start() override { SetupCamera(); }
};

}  // namespace Tavrick::Sublevels
