#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {

class PhysicsRaycaster;
class Selectable;

/// Delivers pointer input to the UI and the 3D world. Once per frame, after the input is taken,
/// each touch (or, without touches, each mouse button) is cast into the scene: UI graphics by
/// rectangle hit test, top-most first, respecting raycast targets, blocking canvas groups and
/// masks; when no graphic is hit, 3D colliders through every enabled `PhysicsRaycaster`. The hit
/// object (or its nearest ancestor with a handler) receives enter / exit / down / up / click /
/// begin drag / drag / end drag. The release goes to whoever got the press; a click needs the
/// release over the pressed object and no drag; a drag begins once the pointer moved
/// `pixelDragThreshold` pixels from the press.
///
/// One event system serves the process; it is always on and is cleared by `Engine::Reset`.
class EventSystem {
public:
    static EventSystem& current();

    /// Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    /// Whether the pointer is over a UI element: the first touch while there are touches, else
    /// the mouse. 3D objects do not count.
    bool IsPointerOverGameObject() const;
    /// The same for one pointer: a finger id, or -1 for the mouse.
    bool IsPointerOverGameObject(int pointerId) const;
    /// The tracked state of a pointer, or null when it is not down / not present.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    /// Every hit under a screen point, top-most first: UI graphics, then 3D hits by camera.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    /// The top-most hit under a screen point (invalid when nothing is hit).
    RaycastResult Raycast(Vector2 screenPoint);

    /// Test helper: a left click on `button` straight through its pointer handlers (down, up,
    /// click), as a finger at its centre would give. Refuses, with a warning, a button that is
    /// missing, inactive, disabled or not interactable; returns whether it clicked.
    static bool Click(Selectable* button);

    /// For the toolkit: one frame of pointer processing.
    void Process();
    /// Forgets every pointer and raycaster; the threshold goes back to 10.
    void Reset();
    void AddRaycaster(PhysicsRaycaster* raycaster);
    void RemoveRaycaster(PhysicsRaycaster* raycaster);

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
