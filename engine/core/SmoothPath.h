#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// A smooth path through authored points (world space): a Catmull-Rom curve through every
/// point, sampled into a fine polyline once per change of the points. Positions along it are
/// measured as distances from the first point; "time" is the share of the length, 0..1.
/// Queries beyond either end stop at that end.
class SmoothPath : public Behaviour {
public:
    /// Line segments per curve segment.
    static constexpr int SamplesPerSegment = 16;

    const std::vector<Vector3>& points() const { return points_; }
    /// Replaces the points; fewer than two make an empty path (length 0, everything at the
    /// first point or the origin).
    void SetPoints(std::vector<Vector3> points);

    float length() const;
    /// The time (0..1) of the path's point nearest to `position`.
    float FindClosestTime(Vector3 position) const;
    Vector3 FindClosestPoint(Vector3 position) const;
    /// Distance along the path of the point nearest to `position`.
    float FindClosestDistance(Vector3 position) const;

    Vector3 EvaluatePositionAtDistance(float distance) const;
    /// Unit tangent at a distance, pointing toward the path's end.
    Vector3 EvaluateDirectionAtDistance(float distance) const;
    /// Looks along the direction at a distance, world up kept up.
    Quaternion EvaluateRotationAtDistance(float distance) const;

private:
    void Rebuild();
    /// Index of the sample segment holding `distance` (clamped), and the share along it.
    size_t SegmentAt(float distance, float& share) const;
    /// The nearest point and its distance along the path.
    void Closest(Vector3 position, Vector3& point, float& distance) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> samples_;
    std::vector<float> distances_;  // along the path, one per sample
};

}  // namespace Engine
