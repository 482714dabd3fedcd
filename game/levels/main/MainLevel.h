#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace Tavrick::Game::Levels {

namespace FireQuench {
class FireController;
class LevelCheckPoints;
}  // namespace FireQuench

class NavigationSystemController;
class TrafficController;

/// One city route of the main level: where the truck starts, what guides it, what is in its way,
/// and the fire point at its end.
class MainLevel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> fireTruckSpawnPoint;
    Engine::Ref<NavigationSystemController> navigation;
    Engine::Ref<Engine::GameObject> barrierGroup;
    Engine::Ref<Tavrick::Game::Levels::TrafficController> TrafficController;
    /// Required.
    Engine::Ref<FireQuench::FireController> firePoint;
    Engine::Ref<FireQuench::LevelCheckPoints> checkPoints;
    Engine::Ref<Engine::Transform> chestRoomKeySlot;

    void FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits);
    void OnFireTruckHornActivatedHandler(const std::vector<Engine::RaycastHit>& hits);
};

}  // namespace Tavrick::Game::Levels
