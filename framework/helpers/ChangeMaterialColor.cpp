/*
 * Applies a colour to the material of a renderer that is either assigned beforehand or looked up
 * on wake-up; without a renderer or material the call does nothing.
 */
#include "framework/helpers/ChangeMaterialColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tavrick::Helpers {

void ChangeMaterialColor::Awake() {
    if (!_renderer) _renderer = GetComponent<Engine::Renderer>();
}

void ChangeMaterialColor::ChangeColor(Engine::Color color) {
    if (!_renderer) return;
    Engine::Material* material = _changeSharedMaterial ? _renderer->sharedMaterial() : _renderer->material();
    if (material) material->SetColor(color);
}

}  // namespace Tavrick::Helpers
