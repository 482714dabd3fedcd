#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// What a pointer ray hit: a UI graphic or a 3D collider.
struct RaycastResult {
    Ref<GameObject> gameObject;
    /// Along the ray from the camera (0 for screen overlay graphics).
    float distance = 0.0f;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int sortingOrder = 0;
    /// Place in its canvas's hierarchy; higher lies on top.
    int depth = 0;
    /// A UI graphic (as opposed to a 3D collider).
    bool isUI = false;

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

/// The state of one pointer (a finger, or a mouse button) as the event system tracks it, handed
/// to every pointer handler. Objects are held by handle and read null once destroyed.
class PointerEventData {
public:
    /// Touches use their finger id; the mouse buttons are -1 (left), -2 (right), -3 (middle).
    int pointerId = 0;
    InputButton button = InputButton::Left;
    /// Screen pixels from the bottom-left corner.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the current press began.
    Vector2 pressPosition;

    /// The object the pointer is over (the top-most hit).
    Ref<GameObject> pointerEnter;
    /// The object that received the press (its down handler, or its click handler).
    Ref<GameObject> pointerPress;
    /// The object hit by the press, handler or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    /// The object that drags with this pointer.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects that got an enter and no exit yet, deepest first.
    std::vector<Ref<GameObject>> hovered;

    /// Still a click if released over the pressed object (false once a drag began).
    bool eligibleForClick = false;
    bool dragging = false;
    /// A potential-drag handler may clear it to start dragging at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    /// Mouse ids are negative.
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

private:
    bool used_ = false;
};

// Handlers a component implements to receive pointer events; the event system sends each event
// to the nearest object, from the hit one upwards, that has a handler of its kind.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
/// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
/// Sent when the pointer is released over the object it pressed, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
/// Sent at the press to the object that would drag, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
/// Sent every frame the pointer moves while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
