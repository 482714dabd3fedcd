/*
 * Scales the fire and smoke particle settings from their base values by power and fireSize; an
 * effect that is not set is skipped.
 */
#include "game/sublevels/shooter/ShootingFireTarget.h"

#include "engine/render/ParticleSystem.h"

namespace Tavrick::Sublevels {

void ShootingFireTarget::SetFireAndSmokeSize(float power) {
    const float s = fireSize;
    if (Engine::ParticleSystem* fire = fireParticleSystem.Get()) {
        fire->shape.radius = power * _initFireShapeRadius * s;
        // With power 1 and fireSize 0.05, particles start between 0.05 and 0.15 in size.
        fire->main.startSize = Engine::MinMaxCurve(power * _initFireMinSize * s, power * _initFireMaxSize * s);
    }
    if (Engine::ParticleSystem* smoke = smokeParticleSystem_1.Get()) {
        smoke->shape.radius = power * _initSmokeShapeRadius * s;
        smoke->main.startSize = power * _initSmokeSize * s;
        smoke->main.startSpeed = power * _initSmokeSpeed * s;
    }
}

}  // namespace Tavrick::Sublevels
