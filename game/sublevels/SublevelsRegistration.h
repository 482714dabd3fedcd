#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// Registers the sublevel kinds' templates: every tangle yard under "levels/tangle" and every
/// shooter yard under "levels/shooter" (layout files, in path order), the tangle location and
/// camera, the arc's marker point, and the two level objects "Sublevels/LevelTangle" and
/// "Sublevels/LevelShooter", which the game scene puts under its level manager; then the overload,
/// the sorter and the bonus roads (their own registrations), which the game scene holds too.
void RegisterSublevels();

/// Where the tangle level object stands in the game scene.
inline constexpr Engine::Vector3 TangleYardPosition{-120.0f, -60.0f, 0.0f};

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
