#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Sublevels {

/// The hose end the player moves between hydrants.
class RopeDragger : public Engine::Behaviour {
public:
    RopeType _type = RopeType::Empty;
    /// Template references no rule consults.
    Engine::Ref<Engine::Transform> snap1, snap2;
    Engine::Sequence _sequence;

    RopeType Type() const { return _type; }
    /// Lifts the end to `height` and turns it upright, over the lift time.
    void Disconnect(float height);

    void Start() override;
};

}  // namespace Tavrick::Sublevels
