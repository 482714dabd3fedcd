/*
 * Places the camera from two scene points, then fits its field of view to the screen's shape.
 */
#include "game/sublevels/tangle/SimpleCameraController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/extensions/CameraExtensions.h"

namespace Tavrick::Sublevels {

void SimpleCameraController::SetupCamera() {
    Engine::Transform* look = _lookPoint.Get();
    Engine::Transform* snap = _snapPoint.Get();
    if (!look || !snap) return;
    // The casts avoid integer division: 1080 by 1920 gives 0.5625, not 0.
    _aspect = static_cast<float>(Engine::Screen::width) / static_cast<float>(Engine::Screen::height);
    Engine::Camera* camera = _camera.Get();
    if (!camera) camera = GetComponentInChildren<Engine::Camera>(true);
    if (!camera) return;
    Engine::Transform* t = camera->transform();
    // The position comes first because the viewing direction is worked out from it.
    t->SetPosition(snap->position());
    t->LookAt(look->position());
    ::CameraExtensions::CalcFOV(*camera, _defaultFov, _aspect);
}

}  // namespace Tavrick::Sublevels
