/*
 * Shows or hides a set of renderers' objects as the selection changes, tinting them before they
 * appear.
 */
#include "game/levels/city/Match3dSelection.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Tavrick {

int Match3dSelection::ColorCorrection() {
    static const int id = Engine::Shader::PropertyToID("_ColorCorrection");
    return id;
}

void Match3dSelection::ShowHighlight(bool shown) {
    for (const auto& r : _renderers)
        if (r) r->gameObject()->SetActive(shown);
}

void Match3dSelection::Deselect() {
    // The flag starts out true so that the Deselect call in Start gets past this guard and hides
    // the renderers.
    if (!_isSelected) return;
    _isSelected = false;
    ShowHighlight(false);
}

void Match3dSelection::Select() {
    // Done before the guard, so an object already selected is still reactivated.
    gameObject()->SetActive(true);
    if (_isSelected) return;
    _isSelected = true;
    SetColor(_selectionColor);
    ShowHighlight(true);
}

void Match3dSelection::SetColor(Engine::Color color) {
    for (const auto& r : _renderers)
        if (r) r->material()->SetColor(ColorCorrection(), color);
}

}  // namespace Tavrick
