#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A line through a list of points, with widths and colours along it.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin, or drops the last ones; negative counts are taken as 0.
    void SetPositionCount(int count);
    /// An index outside the list is refused with an error line.
    void SetPosition(int index, Vector3 position);
    /// The point at `index`, or the origin (with an error line) outside the list.
    Vector3 GetPosition(int index) const;
    /// Replaces the points (and the count).
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    /// Points in world space when set, else in the object's space.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    /// The width at a share 0..1 of the line's length (linear between the two ends).
    float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

    Bounds localBounds() const override;
    /// World-space lines are boxed as they are, without a round trip through the object.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace Engine
