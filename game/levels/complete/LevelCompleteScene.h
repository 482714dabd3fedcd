#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Levels {

/// The roulette's card template.
inline constexpr const char* kRouletteCardTemplate = "Levels/RouletteCard";
/// Where the chest-room screen's template is looked up (a component implementing
/// `IChestRoomScreen`); without one the level-complete screen goes on without the room.
inline constexpr const char* kChestRoomScreenTemplate = "ChestRoom/Screen";
/// The level-complete view's object under the main interface.
inline constexpr const char* kLevelCompleteViewName = "LevelComplete";

/// Builds the level-complete view into `root`: headers, week panel, amount, promotion panels,
/// the two unlock panels, the rewarded and skip buttons and the roulette with its stop button.
void BuildLevelCompleteView(Engine::GameObject& root);
/// Registers the card template and adds the view to the game scene.
void RegisterLevelComplete();

}  // namespace Tavrick::Game::Levels
