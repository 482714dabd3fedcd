#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class ScriptedPlayer;

/// Plays the overload level by what is on screen: taps the start overlay ("HOLD TO POUR"), then
/// for each truck that has come to rest under the tank holds a finger down while the water in
/// its tank visibly rises and lets go just below the brim (or when the stream stops: the tank
/// is empty). With `loseEvery` K above 0, on the first attempt of every K-th level it holds past
/// the brim until the truck bursts.
void AddOverloadDrivers(ScriptedPlayer& player, int loseEvery);

}  // namespace Tavrick::Autoplay
