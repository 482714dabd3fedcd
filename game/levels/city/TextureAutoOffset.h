#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class IVehicleController;
class Renderer;
}  // namespace Engine

/// Scrolls the main texture of a renderer's own material along `Directions`, at `Speed` plus
/// the car's current speed times `ToCarMultipler` when a car is set.
class TextureAutoOffset : public Engine::Behaviour {
public:
    float Speed = 0;
    float ToCarMultipler = 0;
    Engine::Vector2 Directions;
    Engine::Ref<Engine::Renderer> RenderObj;
    /// Optional.
    Engine::Ref<Engine::IVehicleController> Car;
    Engine::Vector2 CurrOffset;

    void Start() override;
    void Update() override;

private:
    bool _warned = false;
};
