#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class WayPointType { Start = 0, End = 1 };

/// One point of a way-point route. Authoring shows it as a sphere of radius 0.5 in
/// `_gizmoColor`.
class WayPoint : public Engine::Behaviour {
public:
    WayPointType _type = WayPointType::Start;
    Engine::Color _gizmoColor = Engine::Color::white();

    WayPointType Type() const { return _type; }
};
