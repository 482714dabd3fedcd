/*
 * Toggling ends in ShowPanel or HidePanel, which share `_cheatsPanel`: while that reference
 * resolves, the panel is only switched active or inactive; otherwise a show instantiates the
 * template.
 */
#include "support/cheats/AddCustomCheatsPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Cheats {

void AddCustomCheatsPanel::TogglePanel(bool show) {
    if (show) ShowPanel();
    else HidePanel();
}

void AddCustomCheatsPanel::ShowPanel() {
    if (Engine::GameObject* panel = _cheatsPanel.Get()) {
        panel->SetActive(true);
        return;
    }
    const Engine::Prefab* prefab = _cheatPanelPrefab.Get();
    // Without a template nothing is made or stored, so the next show tries again.
    if (!prefab) return;
    Engine::GameObject* panel = Engine::Instantiate(*prefab, _holder.Get());
    panel->SetActive(true);
    _cheatsPanel = panel;
}

void AddCustomCheatsPanel::HidePanel() {
    if (Engine::GameObject* panel = _cheatsPanel.Get()) panel->SetActive(false);
}

}  // namespace Tavrick::Cheats
