/*
 * Wraps the builder of each popup template that is registered when ThemePopupWindows runs, so that
 * later builds end by theming the popup. Names come from the members of POPUP, and the wrapper
 * runs the old builder first because ThemeWindow looks up the Panel it makes. Popups already built
 * are not touched.
 */
#include "game/screens/themes/ThemedPopups.h"

#include <string>

#include "economy/skins/themes/ThemeComponents.h"
#include "economy/skins/themes/ThemedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"

namespace Tavrick::Game::Screens {

namespace {

void ThemeWindow(Engine::GameObject& root) {
    Engine::Transform* panel = root.transform()->Find("Panel");
    if (!panel) return;
    Engine::GameObject* window = panel->gameObject();
    if (!window->GetComponent<Engine::Image>() || window->GetComponent<Skins::ThemeImageBehaviour>()) return;
    Skins::AddWindowTheme(*window);
    for (const char* name : {"Title", "HeaderText"})
        if (Engine::Transform* title = panel->Find(name))
            if (title->gameObject()->GetComponent<Engine::Text>()) Skins::AddTitleTheme(*title->gameObject());
}

}  // namespace

void ThemePopupWindows() {
    for (const auto& member : EnumMembers<POPUP>()) {
        auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>("Popups/" + std::string(member.name));
        // A name without a registered template, or a template without a builder, is skipped;
        // wrapping an empty builder would fail when called.
        if (!prefab || !prefab->builder) continue;
        prefab->builder = [build = std::move(prefab->builder)](Engine::GameObject& root) {
            build(root);
            ThemeWindow(root);
        };
    }
}

}  // namespace Tavrick::Game::Screens
