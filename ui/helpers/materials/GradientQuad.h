/*
 * Declares a component that paints a quad's corners, either with given colours or with its stored
 * base colours.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::Components {

/// Colours a quad's four vertices.
class GradientQuad : public Engine::Behaviour {
public:
    void UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color downLeft, Engine::Color downRight);
    void ResetToBaseColor() { UpdateColor(topColor, topColor2, bottomColor, bottomColor2); }

    // The first of each pair is the left corner, the second the right.
    Engine::Color topColor{0, 0, 1, 1}, topColor2{0, 0, 1, 1};
    Engine::Color bottomColor = Engine::Color::white(), bottomColor2 = Engine::Color::white();
    // Awake replaces this with the filter on the same object.
    Engine::Ref<Engine::MeshFilter> meshQuadComponent;

protected:
    void Awake() override;
};

}  // namespace Tavrick::Components
