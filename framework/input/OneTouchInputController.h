#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class Camera;
}

namespace Tavrick::Controllers {

/// Reports the start, movement and end of one touch in screen coordinates (the left mouse
/// button where the device has no touch input). Two or more fingers report nothing.
class OneTouchInputController : public Engine::Behaviour {
public:
    Engine::Event<Engine::Vector3> OnTouchStartEvent;
    Engine::Event<Engine::Vector3> OnTouchEndEvent;
    Engine::Event<Engine::Vector3> OnTouchMoveEvent;

    /// The camera for rays; the main camera when none is set at wake-up.
    Engine::Ref<Engine::Camera> _camera;
    Engine::LayerMask _touchElementsLayer;
    /// Ignores input over a UI element.
    bool checkUITouches = false;
    bool lockInput = false;

    Engine::LayerMask TouchElementsLayer() const { return _touchElementsLayer; }
    void SetTouchElementsLayer(Engine::LayerMask layers) { _touchElementsLayer = layers; }

    Engine::Vector2 GetTouchScreenPoint() const;
    Engine::Vector3 GetTouchPoint(Engine::Vector3 screenPoint, const Engine::Transform* dragObject) const;
    Engine::Vector3 GetTouchPoint(const Engine::Transform* dragObject) const;
    Engine::Transform* GetTouchElement(Engine::Vector3 screenPoint, float rayLen) const;
    /// False with `checkUITouches` off; else whether the pointer (a finger's id, or
    /// `TouchQueries::kMousePointerId` for the mouse) is over UI.
    bool IsTouchingUI(int pointerId) const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tavrick::Controllers
