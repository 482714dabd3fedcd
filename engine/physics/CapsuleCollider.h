#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z); `height` includes both
/// rounded ends and is never less than the diameter.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Bounds WorldBounds() const override;
    float WorldVolume() const override;

private:
    // World-size radius and half distance between the two cap centres.
    void WorldDimensions(float& radius, float& halfSegment) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
