#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `size` around `center`, turned with the object.
class BoxCollider final : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Bounds WorldBounds() const override;
    float WorldVolume() const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
