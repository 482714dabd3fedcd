#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

struct BonusRoad;

/// Registers every bonus road under "levels/bonus" (layout files in path order; a refused one
/// is left out) as "Sublevels/Bonus/Road_{n}", the level object "Sublevels/LevelBonus", and that
/// level object under the game scene's level manager.
void RegisterBonusLevel();

/// Template path of the n-th registered road.
std::string BonusRoadPath(int index);

/// The builders, for tests and tools. The layout is taken as it is: sanitise it first.
void BuildBonusRoad(Engine::GameObject& root, const BonusRoad& layout);
void BuildLevelBonus(Engine::GameObject& root);

/// Names of the road's parts that a player sees.
inline constexpr const char* kBonusCoinPrefix = "Coin_";
inline constexpr const char* kBonusBarrierPrefix = "RoadBarrier_";
inline constexpr const char* kBonusFinishLine = "FinishLine";

}  // namespace Tavrick::Sublevels
