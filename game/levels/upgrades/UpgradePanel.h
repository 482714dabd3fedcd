#pragma once

#include <string>

namespace Engine {
class GameObject;
}

class UpgradeObject;

namespace Tavrick::Game::Levels {

/// The id of the hose upgrade's button.
inline constexpr const char* FireHoseUpgradeId = "FIRE HOSE";
/// The speed button's id when the game data names no other upgrade.
inline constexpr const char* DefaultSpeedUpgradeId = "SPEED";

/// The speed upgrade's id: the first upgrade of the game data that is not the hose.
std::string SpeedUpgradeId();

/// Builds one upgrade button (level text, the coin-price, free and maximum faces, the "+value"
/// label and the first-purchase hint) under `parent`, selling the upgrade `id`.
UpgradeObject* BuildUpgradeButton(Engine::GameObject& parent, const std::string& id);

/// Fills the "TAP TO PLAY" overlay's upgrade slot with its two buttons: the speed upgrade and
/// "FIRE HOSE".
void BuildUpgradePanel(Engine::GameObject& panel);

}  // namespace Tavrick::Game::Levels
