/*
 * Declares a component that shifts its object by the change in acceleration since Start.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tavrick::Components {

/// Drifts its object against the device's tilt.
class ParallaxGyroscope : public Engine::Behaviour {
public:
    // The limits bound the acceleration change before the multipliers apply; `_minAcceleration` is
    // compared with a distance.
    float _speed = 0.5f, _multyplierX = 1, _multyplierY = 1, _limitX = 0.25f, _limitY = 0.25f, _minAcceleration = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 startPosition, startAcceleration;
};

}  // namespace Tavrick::Components
