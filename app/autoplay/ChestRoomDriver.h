#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Plays the chest room a won level opens once three keys are held: taps the closed chests one
/// by one while the key row shows, then leaves by the button the room shows ("NoThanks") when it
/// does not close by itself.
std::unique_ptr<Driver> MakeChestRoomDriver();

}  // namespace Tavrick::Autoplay
