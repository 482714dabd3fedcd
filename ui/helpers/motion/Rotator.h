#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Components {

/// Spins its object by the given degrees per second around each axis.
class Rotator : public Engine::Behaviour {
public:
    float xspeed = 0, yspeed = 0, zspeed = 0;
    bool unscaledTime = false;

protected:
    void Update() override;
};

}  // namespace Tavrick::Components
