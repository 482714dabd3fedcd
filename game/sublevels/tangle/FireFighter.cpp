/*
 * Keeps the water effect's object inactive from Awake until Spray activates and plays it; with no
 * water set, both do nothing.
 */
#include "game/sublevels/tangle/FireFighter.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Tavrick::Sublevels {

void FireFighter::Awake() {
    if (Engine::ParticleSystem* w = water.Get()) w->gameObject()->SetActive(false);
}

void FireFighter::Spray() {
    Engine::ParticleSystem* w = water.Get();
    if (!w) return;
    w->gameObject()->SetActive(true);
    w->Play(true);
}

}  // namespace Tavrick::Sublevels
