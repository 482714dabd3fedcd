#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tavrick::Controllers {

/// The screen and world queries the input controllers share.
struct TouchQueries {
    /// The single touch's position on a touch device with exactly one touch down, else the
    /// mouse position.
    static Engine::Vector2 GetTouchScreenPoint();
    /// The point on the camera's ray through `screenPoint` as far from the ray's origin as the
    /// camera is from `dragObject`. The camera's own position when either is missing.
    static Engine::Vector3 GetTouchPoint(const Engine::Camera* camera, Engine::Vector3 screenPoint,
                                         const Engine::Transform* dragObject);
    /// The object hit first along the camera's ray through `screenPoint`, at most `rayLen`
    /// long, on `layers`; null when nothing is hit or there is no camera.
    static Engine::Transform* GetTouchElement(const Engine::Camera* camera, Engine::Vector3 screenPoint,
                                              float rayLen, Engine::LayerMask layers);
    /// Whether the UI event system has `pointerId` over a UI object.
    static bool IsPointerOverUI(int pointerId);
    /// The UI layer's id of the left mouse button's pointer.
    static constexpr int kMousePointerId = -1;
};

}  // namespace Tavrick::Controllers
