#include "game/sublevels/shooter/TrajectorySimulation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/sublevels/shooter/ShootingTriggerHighlight.h"

namespace Tavrick::Sublevels {

void TrajectorySimulation::Awake() {
    if (Engine::Transform* ground = _groundCube.Get()) bottomBoundaryY = ground->position().y;
}

void TrajectorySimulation::Step(Engine::Vector3 p, Engine::Vector3 u, float drag, float floor) {
    if (static_cast<int>(segments.size()) != maxSegmentCount) segments.assign(std::max(maxSegmentCount, 1), {});
    const Engine::Vector3 g = Engine::Physics::gravity();
    const float h = stepDistance;
    // The engine's bodies lose drag x step of their velocity each step and then gain gravity;
    // the preview steps the same way so that its end lies where the bomb lands.
    const float keep = std::max(0.0f, 1.0f - h * std::max(drag, 0.0f));
    segments[0] = p;
    numSegments = 1;
    int iterations = 0;
    while (numSegments < maxSegmentCount && p.y > floor && iterations < maxIterations) {
        u = u * keep + g * (h * h);
        p = p + u;
        segments[numSegments++] = p;
        ++iterations;
    }
}

void TrajectorySimulation::SimulatePath(Engine::Vector3 velocity, float drag) {
    Step(transform()->position(), velocity * (multiplyRatio * 0.1f), drag, bottomBoundaryY);
    DrawLineRenderer();
    DrawPoints();
}

void TrajectorySimulation::SimulatePath(Engine::Transform* object, Engine::Vector3 forceDirection, float mass,
                                        float drag) {
    if (!object || mass == 0) return;
    Step(object->position(), forceDirection / mass * stepDistance, drag, 0.0f);
    DrawPoints();
}

void TrajectorySimulation::DrawLineRenderer() {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    const Engine::Color magenta{1, 0, 1, 1};
    line->startColor = magenta;
    line->endColor = magenta;
    line->SetPositionCount(numSegments);
    for (int i = 0; i < numSegments; ++i) line->SetPosition(i, segments[i]);
}

void TrajectorySimulation::HideLinePoints() {
    for (const auto& ref : linePointsList)
        if (ShootingTriggerHighlight* marker = ref.Get()) marker->gameObject()->SetActive(false);
}

void TrajectorySimulation::DrawPoints() {
    // Every point but the last gets a marker; the rest of the pool is hidden. Markers that stay
    // in use are not switched off and on, which would drop their trigger contacts.
    const int used = std::max(numSegments - 1, 0);
    for (int i = used; i < static_cast<int>(linePointsList.size()); ++i)
        if (ShootingTriggerHighlight* marker = linePointsList[i].Get()) marker->gameObject()->SetActive(false);
    for (int i = 0; i < used; ++i) {
        if (i >= static_cast<int>(linePointsList.size())) {
            if (!trajectoryPointSphere) return;
            auto* marker = Engine::Instantiate<ShootingTriggerHighlight>(*trajectoryPointSphere, transform());
            if (!marker) return;
            marker->levelShooterController = levelShooterController;
            linePointsList.emplace_back(marker);
        }
        ShootingTriggerHighlight* marker = linePointsList[i].Get();
        if (!marker) continue;
        marker->transform()->SetPosition(segments[i]);
        marker->gameObject()->SetActive(true);
    }
}
}  // namespace Tavrick::Sublevels
