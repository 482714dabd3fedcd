#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Plays the hose yard by what the camera shows: finds two hoses that cross on the screen,
/// taps the hydrant that holds one of their ends, waits for the end to rise, then taps the
/// free hydrant that leaves the fewest hoses crossing (planning a few moves ahead with the
/// hoses drawn straight from fighter to hydrant), and so on until no hoses cross.
std::unique_ptr<Driver> MakeTangleDriver();

}  // namespace Tavrick::Autoplay
