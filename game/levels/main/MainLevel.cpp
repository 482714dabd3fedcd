/*
 * Passes the truck's signal and horn hits on to the sublevel's traffic controller; both methods
 * make the same call, and without traffic they do nothing.
 */
#include "game/levels/main/MainLevel.h"

#include "game/levels/main/TrafficController.h"

namespace Tavrick::Game::Levels {

void MainLevel::FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits) {
    if (auto* traffic = TrafficController.Get()) traffic->FireTruckSignalActivated(hits);
}

void MainLevel::OnFireTruckHornActivatedHandler(const std::vector<Engine::RaycastHit>& hits) {
    if (auto* traffic = TrafficController.Get()) traffic->FireTruckSignalActivated(hits);
}

}  // namespace Tavrick::Game::Levels
