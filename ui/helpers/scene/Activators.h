#pragma once

// Components that switch their object (or its particles) on or off at the start: by platform,
// on start, on awake, and with the object's own enabled state.

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavrick::Components {

/// Keeps its object only on the listed platforms (or only on the others).
class ActiveByPlatform : public Engine::Behaviour {
public:
    bool activateOnThisPlatforms = false;
    std::vector<Engine::RuntimePlatform> platforms;

protected:
    void Start() override;
};

class Deactivator : public Engine::Behaviour {
public:
    bool deactiveOnStart = false;

protected:
    void Start() override;
};

}  // namespace Tavrick::Components

namespace Game::Helpers {

class DisableOnAwake : public Engine::Behaviour {
protected:
    void Awake() override;
};

/// Plays its particle system (with children) while enabled.
class ParticleSystemActivator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> _partileSystem;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Helpers
