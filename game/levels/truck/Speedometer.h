#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Game::Levels {

enum class SpeedometerType { RPM = 0, KMH = 1 };

/// One dashboard needle turning about its local z axis.
class Speedometer : public Engine::Behaviour {
public:
    /// Degrees about the local z axis at the top and at the start of the scale.
    float _maxAngle = 0;
    float _startAngle = 0;
    SpeedometerType type = SpeedometerType::RPM;

    /// Moves the needle toward `value` on the scale `from` .. `to` (not clamped).
    void Progress(float value, float from, float to);

    void OnDisable() override;
};

}  // namespace Tavrick::Game::Levels
