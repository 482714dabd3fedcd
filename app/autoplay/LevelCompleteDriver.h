#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/autoplay/ScriptedPlayer.h"

namespace Tavrick::Autoplay {

/// What the player takes on the level-complete screen.
enum class RewardChoice {
    Claim,     // the plain coins; promotions refused
    Double,    // the doubling when offered; promotions taken
    Roulette,  // the roulette when offered, else the doubling; promotions taken
};

/// "claim", "double" or "roulette"; none for anything else.
std::optional<RewardChoice> ParseRewardChoice(std::string_view text);

/// Plays the level-complete screen as a player would: waits for the offers, takes the chosen
/// one (claim, doubling, or stopping the roulette and watching its advertisement), answers the
/// day's promotion ("GET IT!", "START" or "Lose it") and confirms the gift box.
std::unique_ptr<Driver> MakeLevelCompleteDriver(RewardChoice choice);
/// Presses "GET" on the view that follows the cat scene of a won level.
std::unique_ptr<Driver> MakeGetCatDriver();
/// Closes the meta room when it stands open over a finished level.
std::unique_ptr<Driver> MakeMetaRoomCloseDriver();
/// Closes the meta room's store when it stands open over the room.
std::unique_ptr<Driver> MakeMetaStoreCloseDriver();
/// The screen's drivers (the chest room's among them), in their order.
void AddLevelCompleteDrivers(ScriptedPlayer& player, RewardChoice choice);

}  // namespace Tavrick::Autoplay
