#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tavrick::Components {

/// A box kept with the component: measured from the colliders or renderers below it, or placed
/// at the object, then grown and moved by fixed offsets from the first measure.
class BoundsHelper : public Engine::Behaviour {
public:
    void Setup();
    float Width() const;
    float Height() const;
    /// What an editor reset does.
    void ResetToDefaults();

    bool _autoBounds = false;
    Engine::Vector3 _centerShift;
    Engine::Vector3 _size;
    Engine::Bounds aabb;

protected:
    void Awake() override;

private:
    std::optional<Engine::Vector3> _prevSize;
    std::optional<Engine::Vector3> _prevCenter;
};

}  // namespace Tavrick::Components
