#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace Tavrick::Autoplay {

class Driver;

/// The chest room on screen: an active object with the key row and the chests below it; null
/// while none shows.
Engine::GameObject* ShownChestRoom();

/// Plays the chest room a won level opens once three keys are held: taps the closed chests one
/// by one while the key row shows, then leaves by the button the room shows ("NoThanks") when it
/// does not close by itself.
std::unique_ptr<Driver> MakeChestRoomDriver();

}  // namespace Tavrick::Autoplay
