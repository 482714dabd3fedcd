/*
 * Draws a route as a line with one vertex per point, and hides it again.
 */
#include "game/levels/main/WayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

void WayBuilder::Setup(const std::vector<Engine::Transform*>& points) {
    Engine::LineRenderer* line = Line.Get();
    if (!line) return;
    line->gameObject()->SetActive(true);
    line->useWorldSpace = true;
    line->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        Engine::Vector3 p = points[i] ? points[i]->position() : Engine::Vector3{};
        // Only x and z come from the point: (5, 3, 8) becomes (5, 0.1, 8), so the line stays flat
        // over uneven points.
        line->SetPosition(static_cast<int>(i), {p.x, LineHeight, p.z});
    }
}

void WayBuilder::Hide() {
    if (Engine::LineRenderer* line = Line.Get()) line->gameObject()->SetActive(false);
}
