#pragma once

#include "framework/input/World3dInputController.h"

namespace Tavrick::Controllers {

enum class DragState { Idle = 0, StartTouch = 1, Dragging = 2, StopDrag = 3 };

/// One finger picks an object on the touch layers and drags it; moves are reported as world
/// points at the object's depth.
class DragDropController : public World3dInputController {
public:
    Engine::Event<Engine::Vector3> OnTouchMoving;
    /// The object being dragged; kept after a drag ends until the next begin replaces it.
    Engine::Ref<Engine::Transform> dragObject;
    DragState dragState = DragState::Idle;

    /// Ends the drag on the next handled frame.
    void StopDrag() { dragState = DragState::StopDrag; }

    /// How far the picking ray reaches.
    static constexpr float kRayLength = 100.0f;

protected:
    void InputControlHandler() override;
};

}  // namespace Tavrick::Controllers
