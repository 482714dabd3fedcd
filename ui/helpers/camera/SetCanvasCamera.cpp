/*
 * Moves an overlay canvas onto a camera in Awake and removes the component in Start, so the switch
 * happens once.
 */
#include "ui/helpers/camera/SetCanvasCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Game::Helpers {

void SetCanvasCamera::Awake() {
    auto* canvas = GetComponent<Engine::Canvas>();
    // A canvas in another mode keeps its camera and distance.
    if (!canvas || canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay) return;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    // Without an assigned camera the main one is used.
    canvas->worldCamera = _camera ? _camera.Get() : Engine::Camera::main();
    canvas->planeDistance = _planeDistance;
}

void SetCanvasCamera::Start() { Engine::Destroy(this); }

}  // namespace Game::Helpers
