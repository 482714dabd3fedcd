#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Tavrick {

/// A stand-alone confetti run for the scene to bind: `_maxParticles` bursts at random screen
/// points inside the configured ranges, `_nextSalutDelay` seconds of game time apart.
class ConfettiCheck : public Engine::Behaviour {
public:
    /// Fractions of the screen width and height.
    float _minRandomHorizontalRange = 0.0f;
    float _maxRandomHorizontalRange = 1.0f;
    float _minRandomVerticalRange = 0.0f;
    float _maxRandomVerticalRange = 1.0f;
    /// The burst template; it must carry a particle system on its root.
    Engine::Ref<Engine::Prefab> _confettiPrefab;
    int _maxParticles = 0;
    /// Distance from the camera.
    float _zPos = 2.0f;
    float _nextSalutDelay = 0.35f;

    void CheckConfetti();
    void StartConffeti();

private:
    Engine::Task<void> ConfettiRoutine();
};

}  // namespace Tavrick
