#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Helpers {

/// Places its own UI rectangle over a world object, once at start.
class SnapUIToWorldTargetHelper : public Engine::Behaviour {
public:
    Engine::Transform* _target = nullptr;
    Engine::Canvas* _uiCanvas = nullptr;
    /// The scene's main camera when unset.
    Engine::Camera* _worldCamera = nullptr;

    /// Projects the target to the screen through the world camera and puts the own rectangle's
    /// anchored position at that point of the canvas. Needs a target and a canvas.
    void SetUIToTarget();

protected:
    void Start() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Tavrick::Helpers
