#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Camera;
class RectTransform;

/// Scrolls a `content` rectangle inside a `viewport` by dragging: the content follows the
/// pointer on the enabled axes, springs back inside the bounds (elastic) or stops at them
/// (clamped), and glides on with its velocity after release (inertia, in unscaled time). The
/// normalised position runs 0..1 over the part of the content that does not fit (0 left /
/// bottom, 1 right / top). The drag handlers are virtual so variants can route drags
/// elsewhere and call back into these.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    /// The visible area; its own rectangle when null. The content is expected to be its child.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    /// Velocity kept per second of gliding.
    float decelerationRate = 0.135f;
    /// Raised with the normalised position whenever the content or the bounds moved.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetContentAnchoredPosition(Vector2 position);

private:
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    const Camera* EventCamera() const;

    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace Engine
