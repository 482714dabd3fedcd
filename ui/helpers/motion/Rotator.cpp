/*
 * Turns the object by its speeds times the frame time, so the rate does not depend on the frame
 * rate.
 */
#include "ui/helpers/motion/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tavrick::Components {

void Rotator::Update() {
    float dt = unscaledTime ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime;
    transform()->Rotate({xspeed * dt, yspeed * dt, zspeed * dt});
}

}  // namespace Tavrick::Components
