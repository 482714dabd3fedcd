#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class RectTransform;
}

namespace Tavrick::Game::Effects {

/// Tilts a flying coin by a random angle between -90 and 90 degrees about the view axis each
/// time it is enabled, so that a flight of coins does not look stamped.
class RandomFlyCoinsRotation : public Engine::Behaviour {
public:
    static constexpr float MaxTilt = 90.0f;

    Engine::Ref<Engine::RectTransform> _rectTransform;

protected:
    void OnEnable() override;
};

}  // namespace Tavrick::Game::Effects
