/*
 * Keeps the list of cars found below this object and passes on two requests to them: respawn all,
 * or clear the road for the horn.
 */
#include "game/levels/main/TrafficController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/main/GetOutofRoadCarController.h"

namespace Tavrick::Game::Levels {

void TrafficController::Awake() {
    _cars.clear();
    for (GetOutofRoadCarController* car : GetComponentsInChildren<GetOutofRoadCarController>(true))
        _cars.emplace_back(car);
}

void TrafficController::ResetAllCars() {
    for (auto& car : _cars)
        if (GetOutofRoadCarController* c = car.Get()) c->Respawn();
}

// Matches each hit to a car by game object, so the collider must sit on the car's own object, not
// on a child. A car struck by two rays gets two GetOut calls.
void TrafficController::FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits) {
    for (const Engine::RaycastHit& hit : hits) {
        const Engine::Collider* collider = hit.collider.Get();
        if (!collider) continue;
        for (auto& car : _cars) {
            GetOutofRoadCarController* c = car.Get();
            if (c && c->gameObject()->activeSelf() && collider->gameObject() == c->gameObject()) c->GetOut();
        }
    }
}

}  // namespace Tavrick::Game::Levels
