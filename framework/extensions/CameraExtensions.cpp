/*
 * Derives view sizes, camera distances and fields of view from a camera's settings and the
 * screen's proportions. The perspective functions work from the vertical field of view in degrees,
 * the orthographic ones from screen sides or the orthographic size. Only the frustum size is kept
 * between calls.
 */
#include "framework/extensions/CameraExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {
// Pi / 360: halves an angle in degrees and turns it into radians, so 90 becomes about 0.785.
constexpr float kHalfAngleToRadians = 0.008726646f;

float ShortOverLongSide() {
    const float w = static_cast<float>(Engine::Screen::width), h = static_cast<float>(Engine::Screen::height);
    return std::min(w, h) / std::max(w, h);
}
}  // namespace

Engine::Vector2 CameraExtensions::CalculateFrustum(const Engine::Camera& camera, float distance,
                                                   bool recalculate) {
    if (recalculate) {
        const float height = std::fabs(2.0f * distance * std::tan(camera.fieldOfView * kHalfAngleToRadians));
        _frustumSize = {camera.aspect() * height, height};
    }
    return _frustumSize;
}

void CameraExtensions::FitPerspective(Engine::Camera& camera, float cameraDistance,
                                      const Engine::Bounds& box) {
    const Engine::Vector3 size = box.max() - box.min();
    const float s = std::max({size.x, size.y, size.z});
    // Half the longest side plus the distance at which that side fills the view, scaled by
    // `cameraDistance`: side 2, 90 degrees and factor 1 give 1 + 1 = 2.
    const float distance =
        s / 2.0f + s * cameraDistance / (2.0f * std::tan(camera.fieldOfView * kHalfAngleToRadians));
    Engine::Transform* t = camera.transform();
    t->SetPosition(-t->forward() * distance);
}

float CameraExtensions::CalculateOrtographicSize(const Engine::Camera& camera, float width) {
    return ShortOverLongSide() * width * 0.5f;
}

Engine::Vector2 CameraExtensions::GetOrthoSize(const Engine::Camera& camera) {
    return {ShortOverLongSide() * 2.0f * camera.orthographicSize, 2.0f * camera.orthographicSize};
}

Engine::Bounds CameraExtensions::OrthographicBounds(const Engine::Camera& camera) {
    const float height = 2.0f * camera.orthographicSize;
    const float aspect =
        static_cast<float>(Engine::Screen::width) / static_cast<float>(Engine::Screen::height);
    return Engine::Bounds(camera.transform()->position(), {aspect * height, height, 0.0f});
}

void CameraExtensions::CalcFOV(Engine::Camera& camera, float defaultFov, float aspect) {
    const float pixelAspect =
        static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
    // Linear in the angle: 60 made for aspect 1.5 becomes 45 on a camera of 1000 x 500 pixels.
    camera.fieldOfView = defaultFov * aspect / pixelAspect;
}
