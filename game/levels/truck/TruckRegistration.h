#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Levels {

/// The player's truck prefab ("Truck/FireTruck"), the copy of its spray ("Truck/WaterParticle")
/// and the tap-to-play overlay's upgrade panel ("Levels/UpgradePanel").
void RegisterTruck();

/// Builds the truck under `root` from the tuning asset (the defaults when it is missing).
void BuildFireTruck(Engine::GameObject& root);

}  // namespace Tavrick::Game::Levels
