/*
 * Plays a series of confetti bursts as a coroutine. Both public methods start the same routine,
 * which clears the object's children, then places and plays one burst after another.
 */
#include "game/levels/flow/ConfettiCheck.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/extensions/EngineExtensions.h"

namespace Tavrick {

void ConfettiCheck::CheckConfetti() { StartCoroutine(ConfettiRoutine(), "ConfettiRoutine"); }

void ConfettiCheck::StartConffeti() { StartCoroutine(ConfettiRoutine(), "ConfettiRoutine"); }

Engine::Task<void> ConfettiCheck::ConfettiRoutine() {
    EngineExtensions::DestroyChildren(transform());
    // The first burst plays at once and a wait follows each one, so 10 bursts at 0.35 seconds take
    // about 3.5 seconds. A count of 0 just clears the children.
    for (int i = 0; i < _maxParticles; ++i) {
        Engine::GameObject* burst = _confettiPrefab ? Engine::Instantiate(*_confettiPrefab, transform()) : nullptr;
        auto* particles = burst ? burst->GetComponent<Engine::ParticleSystem>() : nullptr;
        // Covers an unset prefab as well as one without particles; either ends the whole run.
        if (!particles) {
            Engine::Debug::LogError("ConfettiController: fxprefab must contain ParticleSystem component!", this);
            co_return;
        }
        // With a width of 1080 and a range of 0.25 to 0.75, x falls between 270 and 810.
        const float x = Engine::Random::Range(_minRandomHorizontalRange, _maxRandomHorizontalRange) *
                        static_cast<float>(Engine::Screen::width);
        const float y = Engine::Random::Range(_minRandomVerticalRange, _maxRandomVerticalRange) *
                        static_cast<float>(Engine::Screen::height);
        const Engine::Vector3 screenPoint{x, y, _zPos};
        const Engine::Camera* camera = Engine::Camera::main();
        burst->transform()->SetPosition(camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint);
        burst->SetActive(true);
        particles->Play(true);
        co_await Engine::WaitForSeconds(_nextSalutDelay);
    }
}

}  // namespace Tavrick
