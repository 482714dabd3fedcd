#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavrick::Cheats {

/// Where the cheat panel's template is registered.
inline constexpr const char* kCheatsPanelPath = "Cheats/CheatsPanel";

/// Registers the cheat panel's template and puts the cheat entry into the game scene.
void RegisterCheats();

/// Puts the cheat entry under a scene's canvas: a toggle that opens the panel over the game,
/// and the debug console's currency action, all behind the developer-object gate (shown in a
/// development build; in a release build only after the hidden unlock, when allowed). Returns
/// the entry's root.
Engine::GameObject* AddCheatsEntry(Engine::Transform& canvas);

}  // namespace Tavrick::Cheats
