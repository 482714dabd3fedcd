#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Plays the bonus coin road by what is on screen: once the camera has come behind the truck,
/// holds to drive and steers toward the next coin ahead, then toward the finish line, and lets
/// go when the truck has crossed it. With `loseEvery` K above 0, the first attempt of every
/// K-th level steers into the nearest barrier in view instead.
std::unique_ptr<Driver> MakeBonusRoadDriver(int loseEvery);

}  // namespace Tavrick::Autoplay
