#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Plays the main driving level by what is on screen: presses the gear handle and drags it to
/// Drive, holds and steers toward the next arrow ahead, lets go at the fire, then sweeps the
/// hose onto each burning spot and holds while its bar falls, until its tick shows. With
/// `loseEvery` K above 0, the first attempt of every K-th level steers into the traffic instead.
std::unique_ptr<Driver> MakeMainLevelDriver(int loseEvery);

}  // namespace Tavrick::Autoplay
