/*
 * Switches objects and particles on or off from their lifecycle callbacks.
 */
#include "ui/helpers/scene/Activators.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Tavrick::Components {

void ActiveByPlatform::Start() {
    bool listed = std::find(platforms.begin(), platforms.end(), Engine::Application::platform()) != platforms.end();
    // The object goes off when the flag and the list disagree: unlisted with the flag true, or
    // listed with it false. In the other cases its state is left alone.
    if (listed != activateOnThisPlatforms) gameObject()->SetActive(false);
}

void Deactivator::Start() { gameObject()->SetActive(!deactiveOnStart); }

}  // namespace Tavrick::Components

namespace Game::Helpers {

void DisableOnAwake::Awake() { gameObject()->SetActive(false); }

void ParticleSystemActivator::OnEnable() {
    if (auto* ps = _partileSystem.Get()) ps->Play(true);
}

void ParticleSystemActivator::OnDisable() {
    if (auto* ps = _partileSystem.Get()) ps->Stop(true);
}

}  // namespace Game::Helpers
