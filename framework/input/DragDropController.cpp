/*
 * Drives a pick-and-drag state machine from one touch or the left mouse button, run by the base
 * class's Update while input is not locked. A begin off the UI casts a ray and stores the object
 * hit; movement then reports world points, and an end or a StopDrag request returns the state to
 * Idle.
 */
#include "framework/input/DragDropController.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Tavrick::Controllers {

void DragDropController::InputControlHandler() {
    using Engine::Input;
    bool began, moved, ended;
    Engine::Vector3 position;
    if (Input::touchSupported()) {
        if (Input::touchCount() != 1) return;
        Engine::Touch touch = Input::GetTouch(0);
        began = touch.phase == Engine::TouchPhase::Began;
        moved = touch.phase == Engine::TouchPhase::Moved;
        ended = touch.phase == Engine::TouchPhase::Ended;
        position = {touch.position.x, touch.position.y, 0.0f};
    } else {
        began = Input::GetMouseButtonDown(0);
        // This tests the held button, not a change of position, so a still mouse counts as moving.
        moved = Input::GetMouseButton(0);
        ended = Input::GetMouseButtonUp(0);
        position = Input::mousePosition();
    }

    if (began && !IsTouchingUI() && dragState != DragState::StartTouch) {
        dragObject = GetTouchElement(position, kRayLength);
        if (dragObject) {
            dragState = DragState::StartTouch;
            TouchStartEvent();
        }
        return;
    }
    // The state is tested as well as the object because dragObject stays set after a drag ends.
    if ((dragState == DragState::StartTouch || dragState == DragState::Dragging) && dragObject && moved) {
        Engine::Vector3 point = GetTouchPoint(position, dragObject.Get());
        dragState = DragState::Dragging;
        OnTouchMoving.Invoke(point);
        return;
    }
    // A touch that ends before it moved also ends the drag: left in the start state, the
    // controller would refuse every later begin.
    if (dragState == DragState::StopDrag ||
        (ended && (dragState == DragState::Dragging || dragState == DragState::StartTouch))) {
        // Idle is set first, so the state already reads as finished while TouchEndEvent runs.
        dragState = DragState::Idle;
        TouchEndEvent();
    }
}

}  // namespace Tavrick::Controllers
