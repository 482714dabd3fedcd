#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

/// Fitting cameras to boxes and screens. Angles are in degrees.
class CameraExtensions {
public:
    /// (width, height) of the view at `distance`; computed only when `recalculate`, else the
    /// size cached by the last computation. The cache is shared by all cameras.
    static Engine::Vector2 CalculateFrustum(const Engine::Camera& camera, float distance, bool recalculate);
    /// Places the camera along its backward direction from the world origin so that a box the
    /// size of `box` fits; the box's centre is not used.
    static void FitPerspective(Engine::Camera& camera, float cameraDistance, const Engine::Bounds& box);
    /// (short screen side / long screen side) x width / 2.
    static float CalculateOrtographicSize(const Engine::Camera& camera, float width);
    static Engine::Vector2 GetOrthoSize(const Engine::Camera& camera);
    static Engine::Bounds OrthographicBounds(const Engine::Camera& camera);
    /// Scales `defaultFov`, made for the aspect `aspect`, to the camera's pixel aspect.
    static void CalcFOV(Engine::Camera& camera, float defaultFov, float aspect);

private:
    static inline Engine::Vector2 _frustumSize;
};
