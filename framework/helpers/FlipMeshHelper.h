#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Mesh;
}

namespace Tavrick::Helplers {

/// Mirrors its own mesh instance along the chosen axes. An authoring tool: the game never
/// calls `Flip` while it runs.
class FlipMeshHelper : public Engine::Behaviour {
public:
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;

    /// Negates the chosen vertex coordinates; an odd number of mirrored axes turns the
    /// triangles inside out, so their winding is reversed as well.
    void Flip();
    /// Swaps the first and third index of every triangle.
    void FlipNormals();

protected:
    void Awake() override;

private:
    Engine::Mesh* _mesh = nullptr;
};

}  // namespace Tavrick::Helplers
