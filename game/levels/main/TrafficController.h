#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace Tavrick::Game::Levels {

class GetOutofRoadCarController;

/// A sublevel's traffic cars (inactive ones included).
class TrafficController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<GetOutofRoadCarController>> _cars;

    void ResetAllCars();
    /// Every active car struck by one of the horn's rays gets out of the road.
    void FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits);

    void Awake() override;
};

}  // namespace Tavrick::Game::Levels
