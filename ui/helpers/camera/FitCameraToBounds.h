/*
 * Declares a behaviour that fits its camera to a box once at start and again on request.
 */
#pragma once

#include "engine/core/Component.h"
#include "ui/helpers/camera/BoundsHelper.h"

namespace Engine {
class Camera;
}

namespace Tavrick::Components {

class FitCameraToBounds : public Engine::Behaviour {
public:
    void FitToBounds();
    void ResetToDefaults() { _distance = 0; }

    Engine::Ref<BoundsHelper> Bounds;
    float _distance = 0;
    float _defaultFov = 60;
    // Above 0, the fit uses this aspect and leaves the box's size out.
    float _aspect = 0;

protected:
    void Awake() override;
    // BoundsHelper measures in Awake, so the fit waits for Start.
    void Start() override { FitToBounds(); }

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Tavrick::Components
