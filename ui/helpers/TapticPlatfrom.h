#pragma once

namespace Tavrick::Game::Helpers {

class TapticPlatfrom {
public:
    /// The haptics plugin's selection feedback.
    static void Light();
};

}  // namespace Tavrick::Game::Helpers
