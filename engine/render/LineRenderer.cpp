/*
 * Stores a line's points and works out its boxes from them on each call, so nothing has to be
 * refreshed after a point changes. useWorldSpace tells which space the stored points are in, and
 * so which of the two box methods has to convert. Single points can be written only inside the
 * current count, so SetPositionCount or SetPositions comes first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds (" +
                            std::to_string(positionCount()) + " positions)",
                        this);
        return;
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " is out of bounds (" +
                            std::to_string(positionCount()) + " positions)",
                        this);
        return Vector3::zero();
    }
    return positions_[index];
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return Bounds();
    // World points are converted one by one before boxing, which under rotation gives a tighter
    // box than converting a finished world box.
    auto local = [&](Vector3 p) { return useWorldSpace ? transform()->InverseTransformPoint(p) : p; };
    Bounds b(local(positions_[0]), Vector3::zero());
    for (const Vector3& p : positions_) b.Encapsulate(local(p));
    return b;
}

Bounds LineRenderer::bounds() const {
    if (!useWorldSpace || positions_.empty()) return Renderer::bounds();
    // Starting at the first point, not at a default box, keeps the origin out of the result.
    Bounds b(positions_[0], Vector3::zero());
    for (const Vector3& p : positions_) b.Encapsulate(p);
    return b;
}

}  // namespace Engine
