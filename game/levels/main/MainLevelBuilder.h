#pragma once

#include <string_view>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavrick::Game::Levels {

struct MainLevelLayout;
class MainLevel;

/// The physics layers of a sublevel: city blocks, barriers and traffic are what the truck
/// crashes into (its crash mask); the hose's water strikes only the fire spots.
inline constexpr int CityCrashLayer = 8;
inline constexpr int FireSpotLayer = 9;
/// Where the main level's layout files are.
inline constexpr std::string_view MainLayoutsFolder = "levels/main";

/// Builds one sublevel under `parent` (inactive, as the level keeps them).
MainLevel* BuildMainSubLevel(const MainLevelLayout& layout, Engine::Transform* parent);

/// Reads a layout's text and builds it; a refused text logs the reason with `source` and builds
/// nothing.
MainLevel* BuildMainSubLevelFromText(std::string_view text, std::string_view source, Engine::Transform* parent);

/// The level prefab "Levels/MainLevel": the level with its route line and one sublevel per
/// layout file that reads, in file-name order.
void BuildMainLevel(Engine::GameObject& root);

/// The key template "Levels/ChestRoomKey".
void BuildChestRoomKey(Engine::GameObject& root);

/// Registers the main level's prefabs and the spot icons named by its settings asset, and puts
/// the level (under the level manager) and the truck into the game scene.
void RegisterMainLevel();

}  // namespace Tavrick::Game::Levels
