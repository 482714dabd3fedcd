#pragma once

namespace Tavrick::Game::Helpers {

class TapticPlatfrom {
public:
    /// The haptics plugin's selection feedback; silent while the plugin's switch is off.
    static void Light();
};

}  // namespace Tavrick::Game::Helpers
