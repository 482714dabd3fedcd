#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Levels {

/// Fills one object of the game scene (the object exists, awake only after the whole scene is
/// built).
using GameSceneBuilder = std::function<void(Engine::GameObject& object)>;

/// Names of the game scene's objects that other libraries look up.
inline constexpr const char* kGameSceneName = "Game";
inline constexpr const char* kGameCanvasName = "GameCanvas";
inline constexpr const char* kLevelsManagerName = "LevelsManager";
inline constexpr const char* kGameControllerName = "GameController";
inline constexpr const char* kMainUIStatesName = "MainUIStates";
inline constexpr const char* kCityContainerName = "City";
inline constexpr const char* kMainScreenName = "MainScreen";

/// A level object under the game scene's level manager, named `name`, in the order of the calls
/// (a second call with the same name replaces the first). Level kinds call this from their
/// library's registration.
void AddGameSceneLevel(std::string name, GameSceneBuilder build);
/// A view under the main interface's state controller (the level-complete view, for one).
void AddGameSceneView(std::string name, GameSceneBuilder build);
/// A part of the city scenery under the city container (shown for main and bonus levels).
void AddGameSceneCity(std::string name, GameSceneBuilder build);
/// A part of the main screen: a full-screen object under the "TAP TO PLAY" overlay, shown
/// exactly while its button shows (so it is hidden once play starts), drawn over the button.
void AddGameSceneMainScreen(std::string name, GameSceneBuilder build);
/// A further object at the scene's root, built after the rest (a debug panel, for one).
void AddGameSceneObject(std::string name, GameSceneBuilder build);
/// Forgets what the calls above added. Test fixtures call it.
void ResetGameSceneForTests();

/// Registers the game scene (build index 1, "Game") in place of the framework's empty one, with
/// the templates it uses.
void RegisterGameScene();

}  // namespace Tavrick::Game::Levels
