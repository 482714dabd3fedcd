/*
 * Keeps the base values of a bin's fire and smoke and applies them at full power on Start; later
 * calls can rescale them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavrick::Sublevels {

/// Sizes a bin's fire and first smoke effect.
class ShootingFireTarget : public Engine::Behaviour {
public:
    // Base values before scaling; each is multiplied by both power and fireSize.
    static constexpr float _initFireShapeRadius = 0.6f;
    static constexpr float _initSmokeShapeRadius = 0.5f;
    static constexpr float _initSmokeSize = 2.0f;
    static constexpr float _initSmokeSpeed = 1.0f;
    static constexpr float _initFireMinSize = 1.0f;
    static constexpr float _initFireMaxSize = 3.0f;

    Engine::Ref<Engine::ParticleSystem> fireParticleSystem;
    Engine::Ref<Engine::ParticleSystem> smokeParticleSystem_1;
    // Shrinks every base value alike: the fire radius of 0.6 becomes 0.03 at power 1.
    float fireSize = 0.05f;

    void SetFireAndSmokeSize(float power);

    void Start() override { SetFireAndSmokeSize(1.0f); }
};

}  // namespace Tavrick::Sublevels
