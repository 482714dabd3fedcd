#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

/// A light source; headless it is its settings.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    /// Reach of point and spot lights in world units.
    float range = 10.0f;
    /// Full cone angle of a spot light in degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;
};

}  // namespace Engine
