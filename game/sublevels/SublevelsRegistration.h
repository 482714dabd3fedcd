#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// Registers the sublevel kinds' templates: every tangle yard under "levels/tangle" and every
/// shooter yard under "levels/shooter" (layout files, in path order), the tangle location and
/// camera, the arc's marker point, and the two level objects "Sublevels/LevelTangle" and
/// "Sublevels/LevelShooter" that a game scene puts under its level manager; then the bonus roads
/// and their level object, which joins the game scene's level manager.
void RegisterSublevels();

/// Template paths of the registered yards.
std::string TangleSubLevelPath(int index);
std::string ShooterYardPath(int index);

class TangleLayout;
class ShooterLayout;

/// The builders, for tests and tools. Layouts are taken as they are: sanitise them first.
void BuildTangleYard(Engine::GameObject& root, const TangleLayout& layout);
void BuildShooterYard(Engine::GameObject& root, const ShooterLayout& layout);
void BuildLevelTangle(Engine::GameObject& root);
void BuildLevelShooter(Engine::GameObject& root);

}  // namespace Tavrick::Sublevels
