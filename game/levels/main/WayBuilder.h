#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class LineRenderer;
}

/// The route line from the spawn point through the arrows, drawn flat on the road.
class WayBuilder : public Engine::Behaviour {
public:
    /// Every vertex lies at this world height, whatever the points' heights.
    static constexpr float LineHeight = 0.1f;

    Engine::Ref<Engine::LineRenderer> Line;

    /// Shows the line through `points` (world space).
    void Setup(const std::vector<Engine::Transform*>& points);
    void Hide();
};
