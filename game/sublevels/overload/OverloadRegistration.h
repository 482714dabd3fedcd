#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// Registers the overload kind: its settings ("Sublevels/OverloadSettings", read from
/// "levels/overload/OverloadSettings" and made safe), the truck and UI templates, the level
/// object "Sublevels/LevelOverload", and puts the level under the game scene's level manager
/// together with the tutorial controller that holds its start overlay.
void RegisterOverload();

/// The builders, for tests and tools.
void BuildLevelOverload(Engine::GameObject& root);
void BuildOverloadTruck(Engine::GameObject& root);
void BuildOverloadUI(Engine::GameObject& root);
/// The game scene's tutorial controller with the overload start overlay (a full-screen control
/// that starts the overload level).
void BuildOverloadTutorial(Engine::GameObject& root);

}  // namespace Tavrick::Sublevels
