/*
 * Tilts a UI element randomly about its z axis on every enable.
 */
#include "game/levels/complete/RandomFlyCoinsRotation.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Game::Effects {

void RandomFlyCoinsRotation::OnEnable() {
    if (!_rectTransform) return;
    // Replaces the local rotation outright, so repeated enables never accumulate tilt.
    _rectTransform->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, Engine::Random::Range(-MaxTilt, MaxTilt)));
}

}  // namespace Tavrick::Game::Effects
