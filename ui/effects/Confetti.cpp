/*
 * Spawns particle bursts from a prefab as children of the controller and plays them over time in
 * coroutines. The circle and random variants hand Run a callback that turns a burst index into a
 * world position, while the edge variant uses its own coroutine to ready two bursts and play them
 * together. Both coroutines begin by destroying the controller's children, so anything else
 * parented there goes too. Positions are worked out in screen pixels plus a depth and converted by
 * ScreenToWorld.
 */
#include "ui/effects/Confetti.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/extensions/ListExtensions.h"

namespace Tavrick::Effects {

void BaseConfettiController::Clear() { EngineExtensions::DestroyChildren(transform()); }

// With no camera the screen point comes back unchanged, so bursts then stand at pixel coordinates.
Engine::Vector3 BaseConfettiController::ScreenToWorld(const Engine::Camera* camera, Engine::Vector3 screenPoint) {
    return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Engine::Task<void> BaseConfettiController::Run(std::function<Engine::Vector3(int)> positionOf,
                                                std::function<void()> afterBurst) {
    EngineExtensions::DestroyChildren(transform());
    // A count of zero or less spawns nothing, though the old bursts are already gone by then.
    for (int i = 0; i < _maxParticles; ++i) {
        Engine::GameObject* burst = _confettiPrefab ? Engine::Instantiate(*_confettiPrefab, transform()) : nullptr;
        auto* particles = burst ? burst->GetComponent<Engine::ParticleSystem>() : nullptr;
        // A missing prefab and a prefab without a particle system end the whole run here, after
        // one log entry.
        if (!particles) {
            Engine::Debug::LogError("ConfettiController: fxprefab must contain ParticleSystem component!", this);
            co_return;
        }
        // The position is asked for when the burst is due, not when the run starts, so a camera
        // that moves between bursts is taken into account. It is set before activation and Play,
        // so that the burst starts in its place.
        burst->transform()->SetPosition(positionOf(i));
        burst->SetActive(true);
        particles->Play(true);
        if (afterBurst) afterBurst();
        // The wait follows the last burst as well: five bursts at 0.35 s keep the coroutine alive
        // for about 1.75 s.
        co_await Engine::WaitForSeconds(_nextSalutDelay);
    }
}

// ---- circle ---------------------------------------------------------------------------------------

Engine::Vector3 CircleAreaBaseConfettiController::CirclePos(Engine::Vector3 center, float radius, float angle) {
    // Degrees to radians. Sine drives x and cosine y, so 0 is straight up and 90 is to the right:
    // radius 10 at 90 degrees gives center.x + 10.
    float rad = angle * 0.017453292f;
    return {center.x + radius * std::sin(rad), center.y + radius * std::cos(rad), center.z};
}

float CircleAreaBaseConfettiController::GetRandomAngle(float prevAngle) const {
    float angle = 0;
    for (int draw = 0; draw < 100; ++draw) {
        angle = Engine::Random::Range(0.0f, 359.999f);
        if (std::fabs(angle - prevAngle) > angleDegreeThreshoud) break;
    }
    return angle;
}

void CircleAreaBaseConfettiController::StartConfetti() {
    Engine::Vector3 center{static_cast<float>(Engine::Screen::width) * 0.5f + _centerShift.x,
                           static_cast<float>(Engine::Screen::height) * 0.5f + _centerShift.y, _zPos + _centerShift.z};
    // The list is refilled by push_back, so positions of an earlier run must go first.
    _sphericalPositions.clear();
    // One burst alone has no spacing to divide by: it stands straight up.
    float step = _maxParticles > 1 ? 360.0f / static_cast<float>(_maxParticles - 1) : 360.0f;
    float angle = 0;
    for (int i = 0; i < _maxParticles; ++i) {
        // The step is added before use: five bursts have a step of 90 and stand at 90, 180, 270,
        // 360 and 450 degrees. In shuffle mode each angle is drawn against the one before it.
        angle = _shufflePositions ? GetRandomAngle(angle) : angle + step;
        _sphericalPositions.push_back(CirclePos(center, _radius, angle));
    }
    if (_shufflePositions) ::ListExtensions::Shuffle(_sphericalPositions);
    Engine::Ref<CircleAreaBaseConfettiController> self = this;
    StartCoroutine(Run(
                       [self](int i) {
                           auto* me = self.Get();
                           // The list belongs to the controller and is rebuilt by a new start, so
                           // both the controller and the index are checked at each burst.
                           if (!me || i >= static_cast<int>(me->_sphericalPositions.size())) return Engine::Vector3{};
                           return ScreenToWorld(Engine::Camera::main(), me->_sphericalPositions[static_cast<size_t>(i)]);
                       },
                       nullptr),
                   "Confetti");
}

// ---- edges -----------------------------------------------------------------------------------------

void EdgesConfettiController::Awake() {
    // A camera set in the scene wins; the main camera is just the fallback.
    if (!_camera) _camera = Engine::Camera::main();
}

void EdgesConfettiController::StartConfetti() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(RunEdges(), "Confetti");
}

// The event fires one frame after the clearing, even when no prefab is set. The left burst is
// created first and held stopped through the delay, then both sides play in the same frame.
Engine::Task<void> EdgesConfettiController::RunEdges() {
    EngineExtensions::DestroyChildren(transform());
    co_await Engine::NextFrame();
    OnStartConfetti.Invoke();
    if (!_confettiPrefab) co_return;
    // Integer division: a height of 1081 gives 540.
    float y = static_cast<float>(Engine::Screen::height / 2);
    Engine::GameObject* left = Engine::Instantiate(*_confettiPrefab, transform());
    left->transform()->SetPosition(ScreenToWorld(_camera.Get(), {0, y, _zPos}) + _leftShiftPos);
    left->transform()->SetLocalEulerAngles(_leftAngle);
    auto* leftParticles = left->GetComponent<Engine::ParticleSystem>();
    if (leftParticles) leftParticles->Stop(true);
    co_await Engine::WaitForSeconds(_nextSalutDelay);
    Engine::GameObject* right = Engine::Instantiate(*_confettiPrefab, transform());
    right->transform()->SetLocalEulerAngles(_rightAngle);
    right->transform()->SetPosition(
        ScreenToWorld(_camera.Get(), {static_cast<float>(Engine::Screen::width), y, _zPos}) + _rightShiftPos);
    auto* rightParticles = right->GetComponent<Engine::ParticleSystem>();
    if (rightParticles) rightParticles->Stop(true);
    if (leftParticles) leftParticles->Play(true);
    if (rightParticles) rightParticles->Play(true);
}

// ---- random ----------------------------------------------------------------------------------------

Engine::Vector3 RandomSpawnBaseConfettiController::GetRandomSpawnPos() const {
    // The ranges are fractions of the screen: 0.25 to 0.75 on a width of 1080 gives x between 270
    // and 810.
    float x = Engine::Random::Range(minRandomHorizontalRange, maxRandomHorizontalRange) * static_cast<float>(Engine::Screen::width);
    float y = Engine::Random::Range(minRandomVerticalRange, maxRandomVerticalRange) * static_cast<float>(Engine::Screen::height);
    return ScreenToWorld(Engine::Camera::main(), {x, y, _zPos});
}

// OnStartConfetti is raised after each burst here, whereas the edge variant raises it once per
// run.
void RandomSpawnBaseConfettiController::StartConfetti() {
    Engine::Ref<RandomSpawnBaseConfettiController> self = this;
    StartCoroutine(Run([self](int) { return self ? self->GetRandomSpawnPos() : Engine::Vector3{}; },
                       [self] {
                           if (auto* me = self.Get()) me->OnStartConfetti.Invoke();
                       }),
                   "Confetti");
}

}  // namespace Tavrick::Effects
