/*
 * Blends the weighted mean of the sources' positions with a rest point and moves the object there.
 * The public methods edit or read the source list through one index check, and each frame's update
 * runs the calculation and then applies it only if it succeeded.
 */
#include "engine/core/PositionConstraint.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

int PositionConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back(source);
    return static_cast<int>(sources_.size()) - 1;
}

// Takes `what` only to name the calling method in the warning; callers return early on false,
// before touching the vector.
bool PositionConstraint::InRange(int index, const char* what) const {
    if (index >= 0 && index < sourceCount()) return true;
    Debug::LogWarning(std::string("PositionConstraint: ") + what + " index " + std::to_string(index) +
                          " outside 0.." + std::to_string(sourceCount() - 1),
                      this);
    return false;
}

void PositionConstraint::RemoveSource(int index) {
    if (!InRange(index, "RemoveSource")) return;
    sources_.erase(sources_.begin() + index);
}

ConstraintSource PositionConstraint::GetSource(int index) const {
    if (!InRange(index, "GetSource")) return {};
    return sources_[static_cast<size_t>(index)];
}

void PositionConstraint::SetSource(int index, const ConstraintSource& source) {
    if (!InRange(index, "SetSource")) return;
    sources_[static_cast<size_t>(index)] = source;
}

// `out` is written only on success. Weights count relative to their sum: sources at x = 0 and x =
// 4 with weights 1 and 3 give 12 / 4 = 3, before the offset.
bool PositionConstraint::TryGetConstrainedPosition(Vector3& out) const {
    if (!constraintActive) return false;
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& source : sources_) {
        const Transform* t = source.sourceTransform.Get();
        // A negative or broken weight pulls nowhere.
        if (!t || !(source.weight > 0.0f) || !std::isfinite(source.weight)) continue;
        sum = sum + t->position() * source.weight;
        total += source.weight;
    }
    // With no usable source the total stays 0, and the division below would have no meaning.
    if (!(total > 0.0f)) return false;
    const Vector3 followed = sum * (1.0f / total) + translationOffset;
    out = Vector3::Lerp(translationAtRest, followed, weight);
    return true;
}

void PositionConstraint::ApplyConstraint() {
    Vector3 at;
    if (TryGetConstrainedPosition(at)) transform()->SetPosition(at);
}

}  // namespace Engine
