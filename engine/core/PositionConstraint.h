#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

/// One transform a constraint follows, with its share of the pull.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

/// Keeps its object's world position on the weighted mean of its sources' positions, plus
/// `translationOffset`, once a frame after the late step (so moves made by tweens and
/// `LateUpdate`s of the same frame are followed). `weight` blends from `translationAtRest`
/// (0) to the followed point (1). While `constraintActive` is off, or no live source has a
/// positive weight, the object stays where it is.
class PositionConstraint : public Behaviour {
public:
    bool constraintActive = false;
    float weight = 1.0f;
    Vector3 translationOffset;
    Vector3 translationAtRest;

    /// Adds a source at the end and returns its index.
    int AddSource(const ConstraintSource& source);
    /// Removes the source at `index` (later ones move down by one); an index out of range logs a
    /// warning and changes nothing.
    void RemoveSource(int index);
    /// The source at `index`, or an empty one (with a warning) out of range.
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    /// The point the object is held at now; false when nothing holds it (inactive, or no live
    /// weighted source).
    bool TryGetConstrainedPosition(Vector3& out) const;
    /// Moves the object to the constrained point now, as the frame does.
    void ApplyConstraint();

    void LateUpdate() override { ApplyConstraint(); }

private:
    bool InRange(int index, const char* what) const;

    std::vector<ConstraintSource> sources_;
};

}  // namespace Engine
