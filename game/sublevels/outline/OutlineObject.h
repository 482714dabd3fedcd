#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// Marks the renderer on its object to be outlined: drawn by the outline caster while enabled.
class OutlineObject : public Engine::Behaviour {
public:
    Engine::Color color = Engine::Color::white();
    bool _occlusion = false;
    bool _occlusionCull = false;
    /// Drawn with the alpha of its material's texture.
    bool _transparent = false;
    std::string shaderPropertyName = "_MainTex";
    Engine::Ref<Engine::Renderer> renderer;
    std::vector<Engine::Material*> sharedMaterials;
    int shaderPropertyNameID = -1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavrick::Sublevels
