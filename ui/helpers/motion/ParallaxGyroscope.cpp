/*
 * Takes the position and acceleration at Start as the rest state, then moves the object towards a
 * goal offset against the change in acceleration.
 */
#include "ui/helpers/motion/ParallaxGyroscope.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tavrick::Components {

void ParallaxGyroscope::Start() {
    startPosition = transform()->position();
    startAcceleration = Engine::Input::acceleration();
}

void ParallaxGyroscope::Update() {
    Engine::Vector3 a = Engine::Input::acceleration();
    // With the defaults a change of 0.4 is cut to 0.25, so the goal lies 0.25 below the start's x.
    float dx = std::clamp(a.x - startAcceleration.x, -_limitX, _limitX);
    float dy = std::clamp(a.y - startAcceleration.y, -_limitY, _limitY);
    Engine::Vector3 goal{startPosition.x - dx * _multyplierX, startPosition.y - dy * _multyplierY, startPosition.z};
    Engine::Vector3 position = transform()->position();
    // A goal this close is ignored.
    if (Engine::Vector3::Distance(position, goal) > _minAcceleration)
        transform()->SetPosition(position + (goal - position) * (_speed * Engine::Time::unscaledDeltaTime));
}

}  // namespace Tavrick::Components
