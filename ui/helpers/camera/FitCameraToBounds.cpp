/*
 * Sets the camera's field of view from a fixed aspect or from the box to be shown.
 */
#include "ui/helpers/camera/FitCameraToBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/extensions/CameraExtensions.h"

namespace Tavrick::Components {

void FitCameraToBounds::Awake() { _camera = GetComponent<Engine::Camera>(); }

void FitCameraToBounds::FitToBounds() {
    auto* bounds = Bounds.Get();
    auto* camera = _camera.Get();
    if (!bounds || !camera) return;
    // Measured once and then reused by later fits, until it is reset to 0.
    if (_distance <= 0) _distance = Engine::Vector3::Distance(camera->transform()->position(), bounds->aabb.center);
    if (_aspect > 0) {
        CameraExtensions::CalcFOV(*camera, _defaultFov, _aspect);
    } else {
        // Restored first, so each fit starts from the default and not from the last result.
        camera->fieldOfView = _defaultFov;
        CameraExtensions::FitPerspective(*camera, _distance, bounds->aabb);
    }
}

}  // namespace Tavrick::Components
