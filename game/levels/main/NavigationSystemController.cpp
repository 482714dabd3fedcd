/*
 * Collects the arrows below this object once, then shows or hides them together.
 */
#include "game/levels/main/NavigationSystemController.h"

#include "engine/core/GameObject.h"

namespace Tavrick::Game::Levels {

void NavigationSystemController::Awake() {
    _arrows.clear();
    // Runs before Hide because inactive objects are not collected. The object's own transform is
    // left out, or Hide would switch this object off too.
    for (Engine::Transform* t : GetComponentsInChildren<Engine::Transform>(false))
        if (t != transform()) _arrows.emplace_back(t);
    Hide();
}

void NavigationSystemController::SetArrowsActive(bool active) {
    for (auto& arrow : _arrows)
        if (Engine::Transform* t = arrow.Get()) t->gameObject()->SetActive(active);
}

void NavigationSystemController::Show() { SetArrowsActive(true); }

void NavigationSystemController::Hide() { SetArrowsActive(false); }

}  // namespace Tavrick::Game::Levels
