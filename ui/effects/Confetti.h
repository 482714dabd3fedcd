#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Tavrick::Effects {

/// A run of particle bursts placed on the screen one after another. A new run replaces the
/// bursts of the previous one.
class BaseConfettiController : public Engine::Behaviour {
public:
    virtual void StartConfetti() = 0;
    /// Destroys every burst (every child of the controller).
    void Clear();

    /// The burst template; it must carry a particle system on its root.
    Engine::Ref<Engine::Prefab> _confettiPrefab;
    int _maxParticles = 0;
    float _zPos = 2.0f;
    float _nextSalutDelay = 0.35f;

protected:
    /// The common run: bursts at the world positions `positionOf(i)` gives, `_nextSalutDelay`
    /// apart; `afterBurst(i)` runs once each has started.
    Engine::Task<void> Run(std::function<Engine::Vector3(int)> positionOf, std::function<void()> afterBurst);
    /// A screen point (with depth) in the world, through the main camera.
    static Engine::Vector3 ScreenToWorld(const Engine::Camera* camera, Engine::Vector3 screenPoint);
};

/// Bursts on a circle around the screen centre, clockwise from straight up.
class CircleAreaBaseConfettiController : public BaseConfettiController {
public:
    void StartConfetti() override;
    /// A random angle in [0, 360) differing from `prevAngle` by more than the threshold (the
    /// draws are bounded: an unreachable threshold takes the last draw).
    float GetRandomAngle(float prevAngle) const;
    static Engine::Vector3 CirclePos(Engine::Vector3 center, float radius, float angle);
    const std::vector<Engine::Vector3>& SphericalPositions() const { return _sphericalPositions; }

    float _radius = 10.0f;
    Engine::Vector3 _centerShift;
    bool _shufflePositions = false;
    float angleDegreeThreshoud = 15.0f;

private:
    std::vector<Engine::Vector3> _sphericalPositions;
};

/// One burst at each side edge of the screen, at half its height.
class EdgesConfettiController : public BaseConfettiController {
public:
    void StartConfetti() override;

    Engine::Event<> OnStartConfetti;
    Engine::Vector3 _leftShiftPos, _rightShiftPos;
    Engine::Vector3 _leftAngle, _rightAngle;
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Awake() override;

private:
    Engine::Task<void> RunEdges();
};

/// Bursts at random points of a screen area (fractions of the screen size).
class RandomSpawnBaseConfettiController : public BaseConfettiController {
public:
    void StartConfetti() override;
    Engine::Vector3 GetRandomSpawnPos() const;

    Engine::Event<> OnStartConfetti;
    float minRandomHorizontalRange = 0, maxRandomHorizontalRange = 1;
    float minRandomVerticalRange = 0, maxRandomVerticalRange = 1;
};

}  // namespace Tavrick::Effects
