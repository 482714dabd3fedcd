/*
 * Turns authored points into a sampled polyline with running distances, and answers position,
 * direction and nearest-point queries from it. SetPoints triggers the rebuild; the queries then
 * read samples_ and distances_, which must stay the same size and in step. Queries by distance go
 * through SegmentAt, queries by position through Closest.
 */
#include "engine/core/SmoothPath.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Interpolates between p1 (t = 0) and p2 (t = 1); p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

void SmoothPath::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    Rebuild();
}

void SmoothPath::Rebuild() {
    samples_.clear();
    distances_.clear();
    const size_t n = points_.size();
    if (n < 2) return;
    // Three points give 2 * 16 + 1 = 33 samples. Each segment leaves out its end (t = 1), because
    // the next segment's t = 0 produces that point; the last point is appended after the loop.
    samples_.reserve((n - 1) * SamplesPerSegment + 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends repeat their own point, so the curve starts and ends on them.
        Vector3 p0 = points_[i == 0 ? 0 : i - 1], p1 = points_[i], p2 = points_[i + 1];
        Vector3 p3 = points_[i + 2 < n ? i + 2 : n - 1];
        for (int s = 0; s < SamplesPerSegment; ++s)
            samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / SamplesPerSegment));
    }
    samples_.push_back(points_.back());
    distances_.resize(samples_.size());
    distances_[0] = 0;
    for (size_t i = 1; i < samples_.size(); ++i)
        distances_[i] = distances_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
}

float SmoothPath::length() const {
    return distances_.empty() ? 0.0f : distances_.back();
}

// Needs at least two samples, since samples_.size() - 2 would wrap around otherwise; callers check
// this first. With distances 0, 2, 5, a distance of 3 gives index 1 and share 1/3.
size_t SmoothPath::SegmentAt(float distance, float& share) const {
    distance = Mathf::Clamp(distance, 0.0f, length());
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    size_t i = it == distances_.begin() ? 0 : static_cast<size_t>(it - distances_.begin()) - 1;
    // At the path's full length the search lands on the last sample, which starts no segment.
    // Stepping back one gives share 1 there.
    i = std::min(i, samples_.size() - 2);
    float span = distances_[i + 1] - distances_[i];
    share = span > 0 ? Mathf::Clamp01((distance - distances_[i]) / span) : 0.0f;
    return i;
}

void SmoothPath::Closest(Vector3 position, Vector3& point, float& distance) const {
    if (samples_.size() < 2) {
        point = points_.empty() ? Vector3::zero() : points_.front();
        distance = 0;
        return;
    }
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < samples_.size(); ++i) {
        Vector3 a = samples_[i], ab = samples_[i + 1] - a;
        float len2 = ab.sqrMagnitude();
        // Projects the position onto the piece and clamps to its ends; a zero-length piece uses
        // its start, avoiding a division by zero.
        float t = len2 > 0 ? Mathf::Clamp01(Vector3::Dot(position - a, ab) / len2) : 0.0f;
        Vector3 q = a + ab * t;
        float d2 = (position - q).sqrMagnitude();
        // Strict comparison keeps the earliest piece on a tie, for example where the path crosses
        // itself.
        if (d2 < best) {
            best = d2;
            point = q;
            distance = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
        }
    }
}

float SmoothPath::FindClosestTime(Vector3 position) const {
    float len = length();
    // Covers both an empty path and one whose points all coincide, before the division.
    if (len <= 0) return 0;
    Vector3 p;
    float d;
    Closest(position, p, d);
    return Mathf::Clamp01(d / len);
}

Vector3 SmoothPath::FindClosestPoint(Vector3 position) const {
    Vector3 p;
    float d;
    Closest(position, p, d);
    return p;
}

float SmoothPath::FindClosestDistance(Vector3 position) const {
    Vector3 p;
    float d;
    Closest(position, p, d);
    return d;
}

Vector3 SmoothPath::EvaluatePositionAtDistance(float distance) const {
    if (samples_.size() < 2) return points_.empty() ? Vector3::zero() : points_.front();
    float share;
    size_t i = SegmentAt(distance, share);
    return Vector3::Lerp(samples_[i], samples_[i + 1], share);
}

Vector3 SmoothPath::EvaluateDirectionAtDistance(float distance) const {
    if (samples_.size() < 2) return Vector3::forward();
    float share;
    size_t i = SegmentAt(distance, share);
    // Zero-length pieces (repeated points) take the next piece that has a direction.
    for (size_t j = i; j + 1 < samples_.size(); ++j) {
        Vector3 d = samples_[j + 1] - samples_[j];
        if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    }
    // Nothing ahead has a direction, as when the last points repeat, so the search turns back
    // toward the start.
    for (size_t j = i; j > 0; --j) {
        Vector3 d = samples_[j] - samples_[j - 1];
        if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    }
    return Vector3::forward();
}

Quaternion SmoothPath::EvaluateRotationAtDistance(float distance) const {
    return Quaternion::LookRotation(EvaluateDirectionAtDistance(distance), Vector3::up());
}

}  // namespace Engine
