/*
 * Moves a content rectangle in response to drags and, each LateUpdate, to its own velocity.
 * UpdateBounds measures the view and the content in the view's local space and caches both boxes;
 * CalculateOffset reads those caches to tell how far a move would overshoot, so they must be fresh
 * when it runs. OnBeginDrag records the starting points that OnDrag measures from. LateUpdate
 * springs or glides while no drag is on, derives the velocity while one is, and finally raises
 * onValueChanged if anything differs from the last snapshot.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
float& At(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis3(Vector3 v, int a) { return a == 0 ? v.x : v.y; }

// Exact comparison on x and y only, so the smallest change counts as a move; z plays no part.
bool SameBounds(const Bounds& a, const Bounds& b) {
    return a.center.x == b.center.x && a.center.y == b.center.y && a.extents.x == b.extents.x &&
           a.extents.y == b.extents.y;
}

// How far content dragged past its bounds moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but never reaches it: 100 units over in a 100 unit view gives
    // (1 - 1 / 1.55) * 100, about 35.5.
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

// Null when no viewport is set and this object's transform is not a RectTransform, which is why
// UpdateBounds tests the result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

const Camera* ScrollRect::EventCamera() const {
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    return canvas ? canvas->eventCamera() : nullptr;
}

// Const because it only refreshes the mutable caches, which lets the position getters call it.
// Without a view both caches keep their earlier values; without content only the content box is
// reset.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
    if (!c) {
        contentBounds_ = Bounds();
        return;
    }
    // The content's corners in the view's space.
    Vector3 mn{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    // The limits start inverted so that the first corner replaces both.
    Vector3 mx{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector3 size = b.size();
    Vector3 center = b.center;
    Vector2 pivot = c->pivot();
    Vector3 excess = viewBounds_.size() - size;
    // The box grows away from the pivot. With a view from -50 to 50 and content 40 wide at its
    // left edge with pivot 0, the excess is 60, the center moves from -30 to 0 and the box matches
    // the view, so no correction arises.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(center, size);
}

// Returns the correction to add to a move of `delta` so that the content covers the view again, or
// zero when it already does, when the axis is disabled or when movement is unrestricted.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector3 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max().x - mx.x;
        float minOffset = viewBounds_.min().x - mn.x;
        // With a view from 0 to 100 and content from 0 to 300 moved by 20, minOffset is -20, which
        // pulls the left edge back. Gaps within 0.001 are ignored, so rounding residue does not
        // count as overshoot.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max().y - mx.y;
        float minOffset = viewBounds_.min().y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    // Layout has to settle before measuring, or the boxes would describe sizes about to change.
    detail::UISystem::Get().EnsureLayout();
    UpdateBounds();
    float contentSize = Axis3(contentBounds_.size(), axis);
    float viewSize = Axis3(viewBounds_.size(), axis);
    float viewMin = Axis3(viewBounds_.min(), axis);
    float contentMin = Axis3(contentBounds_.min(), axis);
    // Nothing is hidden here, so the division below would have a zero divisor; the answer is one
    // end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. The result is not
    // clamped, so overscrolled content reads below 0 or above 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    detail::UISystem::Get().EnsureLayout();
    UpdateBounds();
    float hidden = Axis3(contentBounds_.size(), axis) - Axis3(viewBounds_.size(), axis);
    // Inverse of NormalizedOnAxis: 0.25 with 200 hidden puts the content's minimum 50 below the
    // view's. When the content fits, hidden is 0 and any value leads to the same place.
    float contentMinWanted = Axis3(viewBounds_.min(), axis) - value * hidden;
    Vector3 lp = c->localPosition();
    // The shift is measured in the view's space but added to a local position, which agrees when
    // the content is a direct child of the view.
    float newPos = Axis3(lp, axis) + contentMinWanted - Axis3(contentBounds_.min(), axis);
    if (std::fabs(Axis3(lp, axis) - newPos) > 0.01f) {
        (axis == 0 ? lp.x : lp.y) = newPos;
        c->SetLocalPosition(lp);
        // Otherwise the glide would carry the content away from the position just set.
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

// Every drag and glide move ends here, so this is where a disabled axis is held at its current
// coordinate. The bounds are measured again only after a real change.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // A left press halts a running glide even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, EventCamera(),
                                                             pointerStartLocalCursor_);
    // OnDrag works from this fixed start rather than adding up steps, so corrections at the edges
    // do not accumulate.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Without an accepted OnBeginDrag the recorded starting points would be stale, so dragging_
    // must be set.
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, EventCamera(),
                                                                  localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The cached box reflects where the content is now, hence the delta from its current position
    // and not from the start of the drag.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has put the content back on the edge; this returns part of the overshoot.
        // Pulled 100 past the edge of a 100 unit view, it rests about 35.5 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // The velocity is kept, so LateUpdate can glide on from it.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    detail::UISystem::Get().EnsureLayout();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // A zero time step would divide by zero in the velocity estimate, so only the change check
    // below runs then.
    if (dt > 0.0f) {
        if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                    float speed = At(velocity_, axis);
                    At(position, axis) = Mathf::SmoothDamp(Axis(c->anchoredPosition(), axis),
                                                             Axis(c->anchoredPosition(), axis) + Axis(offset, axis),
                                                             speed, elasticity, dt);
                    // Cutting speeds below 1 to zero lets the movement come to rest instead of
                    // creeping on.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    At(velocity_, axis) = speed;
                } else if (inertia) {
                    // The power makes the decay independent of the frame rate: at 0.135, half a
                    // second leaves about 37% of the speed, in one step or many.
                    At(velocity_, axis) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // A clamped glide may have stepped past the edge, so the new position is corrected
                // before it is applied.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // Needs the previous frame's position, so it must come before the snapshot below is
            // updated.
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends a share of dt * 10 towards the new speed, 20% at 0.02 seconds, which evens
            // out jerky pointer input.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    // The first pass with content always notifies, since there is no snapshot yet.
    if (!hasPrev_ || !SameBounds(viewBounds_, prevViewBounds_) || !SameBounds(contentBounds_, prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners ran, so a position they set through this class is not
        // reported again next frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
}

void ScrollRect::OnEnable() { detail::UISystem::Get().EnsureHooks(); }

void ScrollRect::OnDisable() {
    // A drag cut off by disabling must not resume from its old starting points once enabled again.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace Engine
