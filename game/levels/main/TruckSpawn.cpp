/*
 * Places a given truck at this marker with the marker's heading.
 */
#include "game/levels/main/TruckSpawn.h"

#include "engine/core/GameObject.h"

namespace Tavrick::Game::Core {

void TruckSpawn::Respawn(Engine::Transform* truck) const {
    // A null truck is ignored.
    if (!truck) return;
    truck->SetPosition(transform()->position());
    truck->SetRotation(Engine::Quaternion::identity());
    truck->SetForward(transform()->forward());
}

}  // namespace Tavrick::Game::Core
