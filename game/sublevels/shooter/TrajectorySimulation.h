#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace Engine {
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

class LevelShooterController;
class ShootingTriggerHighlight;

/// The previewed arc of a throw: a line and pooled marker points from the preview object's
/// position down to the floor, stepped as the physics steps a body.
class TrajectorySimulation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    int maxIterations = 10000;
    int maxSegmentCount = 300;
    /// The points; lives on between frames, re-made only when `maxSegmentCount` changes.
    std::vector<Engine::Vector3> segments;
    int numSegments = 0;
    /// Template of a marker point (carries a `ShootingTriggerHighlight`).
    Engine::Ref<Engine::Prefab> trajectoryPointSphere;
    Engine::Ref<Engine::Transform> _groundCube;
    /// Markers made so far; a pool that never shrinks.
    std::vector<Engine::Ref<ShootingTriggerHighlight>> linePointsList;
    float stepDistance = 0.02f;
    float multiplyRatio = 0.1f;
    Engine::Ref<LevelShooterController> levelShooterController;
    float bottomBoundaryY = -0.01f;

    /// Computes the arc of a body thrown at `velocity` with linear `drag` and draws it.
    void SimulatePath(Engine::Vector3 velocity, float drag);
    /// The unused form: from `object`, an impulse over `mass`, down to height 0, markers only.
    void SimulatePath(Engine::Transform* object, Engine::Vector3 forceDirection, float mass, float drag);
    void DrawLineRenderer();
    void DrawPoints();
    void HideLinePoints();

    /// The last point in use (the first at or below the floor).
    Engine::Vector3 EndPoint() const { return numSegments > 0 ? segments[numSegments - 1] : Engine::Vector3{}; }

    void Awake() override;

private:
    void Step(Engine::Vector3 p, Engine::Vector3 u, float drag, float floor);
};

}  // namespace Tavrick::Sublevels
