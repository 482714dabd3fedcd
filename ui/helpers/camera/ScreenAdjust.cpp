/*
 * Sets the orthographic size, which is half the visible height in world units, once at start.
 */
#include "ui/helpers/camera/ScreenAdjust.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Tavrick::Components {

void ScreenAdjust::Awake() { currentCamera = GetComponent<Engine::Camera>(); }

void ScreenAdjust::Start() {
    auto* camera = currentCamera.Get();
    if (!camera || !camera->orthographic || Engine::Screen::height <= 0) return;
    float targetAspect = TargetWidth / TargetHeight;
    float screenAspect = static_cast<float>(Engine::Screen::width) / static_cast<float>(Engine::Screen::height);
    // For a 1920 x 1080 target on a 4:3 screen, 100 becomes 75, so the size grows from 5.4 to 7.2
    // and the full width fits.
    if (screenAspect < targetAspect) PixelsPerUnit /= targetAspect / screenAspect;
    camera->orthographicSize = TargetHeight / PixelsPerUnit / 2;
}

}  // namespace Tavrick::Components
