/*
 * Polls a flag each frame and hands one material to the renderers below when it is set.
 */
#include "ui/helpers/materials/SetSharedMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tavrick::Game::Helpers {

void SetSharedMaterial::Update() {
    // Without a material the flag stays set.
    if (!_update || !_material) return;
    _update = false;
    for (auto* renderer : GetComponentsInChildren<Engine::Renderer>(true)) renderer->SetSharedMaterial(_material.Get());
}

}  // namespace Tavrick::Game::Helpers
