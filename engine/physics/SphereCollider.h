#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere; the largest scale axis scales its radius.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Bounds WorldBounds() const override;
    float WorldVolume() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
