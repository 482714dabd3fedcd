#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Plays the hose yard by what the camera shows: finds two hoses that cross (or touch) on the
/// screen, taps the hydrant that holds one of their ends, waits for the end to rise, then taps
/// a free hydrant, and so on until no hoses cross. The moves follow a plan a few moves deep
/// toward the hydrants where the hoses, drawn straight from fire fighter to hydrant, neither
/// cross nor come close.
std::unique_ptr<Driver> MakeTangleDriver();

}  // namespace Tavrick::Autoplay
