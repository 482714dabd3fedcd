#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// The fire fighter at the far end of a hose; sprays water once the tangle is solved.
class FireFighter : public Engine::Behaviour {
public:
    RopeType _ropeType = RopeType::Empty;
    /// Template references no rule consults.
    Engine::Ref<Engine::Transform> snapPoint, snapPoint2;
    Engine::Ref<Engine::ParticleSystem> water;

    RopeType Type() const { return _ropeType; }
    /// Shows the water and plays it with its children.
    void Spray();

    void Awake() override;
};

}  // namespace Tavrick::Sublevels
