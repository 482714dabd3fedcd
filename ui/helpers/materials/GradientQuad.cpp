/*
 * Writes four corner colours into the vertex colours of the object's mesh, starting with the base
 * colours in Awake.
 */
#include "ui/helpers/materials/GradientQuad.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace Tavrick::Components {

void GradientQuad::Awake() {
    meshQuadComponent = GetComponent<Engine::MeshFilter>();
    ResetToBaseColor();
}

void GradientQuad::UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color downLeft,
                               Engine::Color downRight) {
    auto* filter = meshQuadComponent.Get();
    Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    std::vector<Engine::Color> colors(mesh->vertices.size(), Engine::Color::clear());
    // The vertex order is lower left, upper right, lower right, upper left. Vertices past the
    // fourth stay clear, and a smaller mesh takes only the first entries.
    const Engine::Color corners[4] = {downLeft, topRight, downRight, topLeft};
    for (size_t i = 0; i < colors.size() && i < 4; ++i) colors[i] = corners[i];
    mesh->colors = std::move(colors);
}

}  // namespace Tavrick::Components
