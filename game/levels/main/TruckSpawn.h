#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Game::Core {

/// A spawn marker for the truck; nothing calls `Respawn`.
class TruckSpawn : public Engine::Behaviour {
public:
    /// Puts `truck` on the marker, facing the marker's forward axis.
    void Respawn(Engine::Transform* truck) const;
};

}  // namespace Tavrick::Game::Core
