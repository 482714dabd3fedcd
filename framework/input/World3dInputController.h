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

/// Base of controllers that work on objects of the 3D world: once a frame, unless input is
/// locked, the subclass handles input.
class World3dInputController : public Engine::Behaviour {
public:
    Engine::LayerMask _touchElementsLayer;
    Engine::Event<> OnTouchStartEvent;
    Engine::Event<> OnTouchEndEvent;
    /// The camera for rays; the main camera when none is set at wake-up.
    Engine::Ref<Engine::Camera> _camera;
    bool checkUITouches = false;
    bool lockInput = false;

    Engine::LayerMask TouchElementsLayer() const { return _touchElementsLayer; }
    void SetTouchElementsLayer(Engine::LayerMask layers) { _touchElementsLayer = layers; }

    Engine::Vector2 GetTouchScreenPoint() const;
    Engine::Vector3 GetTouchPoint(Engine::Vector3 screenPoint, const Engine::Transform* dragObject) const;
    Engine::Vector3 GetTouchPoint(const Engine::Transform* dragObject) const;
    Engine::Transform* GetTouchElement(Engine::Vector3 screenPoint, float rayLen) const;
    /// False with `checkUITouches` off; else whether the mouse pointer is over UI.
    bool IsTouchingUI() const;

protected:
    void Awake() override;
    void Update() override;
    virtual void InputControlHandler() = 0;
    virtual void TouchStartEvent() { OnTouchStartEvent.Invoke(); }
    virtual void TouchEndEvent() { OnTouchEndEvent.Invoke(); }
};

}  // namespace Tavrick::Controllers
