#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

class Camera;

/// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
///
/// The anchors are fractions of the parent rectangle (min and max corner); `anchoredPosition`
/// is the pivot's offset from the anchor reference point; `sizeDelta` is the size beyond the
/// anchors' span; `pivot` is the fraction of the own rectangle that sits at the position. The
/// local position of the transform is kept in step with these values: moving the transform
/// moves the anchored position and resizing a parent moves and resizes its children.
/// A parent without a rectangle counts as an empty rectangle at its origin.
///
/// Create UI objects with `GameObject::Create<RectTransform>(name, parent)`. A new element
/// sits at its anchors (anchored position zero); an element moved to another parent keeps its
/// local position and its anchored position follows.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const;
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const;
    void SetAnchorMax(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 value);
    Vector2 pivot() const;
    void SetPivot(Vector2 value);
    /// Lower-left corner relative to the lower-left anchor; setting it keeps the upper-right
    /// corner in place.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in local space; the pivot is at the origin.
    Rect rect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Sets the size along an axis keeping the anchors (changes `sizeDelta`).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge and places the rectangle `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Whether a screen point falls inside the rectangle, seen through `camera` (null for a
    /// screen overlay canvas).
    bool Contains(Vector2 screenPoint, const Camera* camera = nullptr) const;

protected:
    void OnLocalChanged() override;

private:
    friend class Canvas;
    void EnsureSynced() const;
    void Resync(bool keepAnchored) const;
    Vector2 AnchorReference() const;
    Vector2 ComputeSize() const;
    // Re-derives the local position and size after a change; tells the children when the
    // rectangle they hang on moved or changed size.
    void Recalculate(bool childrenAffected);
    void ApplyLocalPosition() const;
    void ParentRectChanged() const;
    void NotifyChildren() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    // Derived from the local position and the parent; kept in step by the sync.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 size_{100.0f, 100.0f};
    mutable const Transform* syncedParent_ = nullptr;
    mutable const RectTransform* parentRect_ = nullptr;
    mutable bool synced_ = false;
    mutable bool applying_ = false;
};

/// Conversions between screen points and rectangles.
class RectTransformUtility {
public:
    /// The point of `rect`'s plane under `screenPoint`, in the rectangle's local space, seen
    /// through `camera` (null for a screen overlay). False when the plane is edge-on or behind.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// A world point on the screen; without a camera world and screen coincide (overlay).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    /// The ray a screen point casts: the camera's, or straight into the screen for an overlay.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

}  // namespace Engine
