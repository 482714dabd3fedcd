/*
 * Finds an object by its tag and drives its active state. `_active` changes only after FindTarget
 * succeeds, so a toggle without a target does not flip the state that Start would later apply.
 */
#include "support/cheats/ShowHideSceneElementByTagCheat.h"

#include "engine/core/GameObject.h"

namespace Tavrick::Cheats {

bool ShowHideSceneElementByTagCheat::FindTarget() {
    if (!_go) _go = Engine::GameObject::FindWithTag(_objectTag);
    return static_cast<bool>(_go);
}

void ShowHideSceneElementByTagCheat::Start() {
    if (FindTarget()) _go->SetActive(_active);
}

void ShowHideSceneElementByTagCheat::ToggleVisibility() {
    if (!FindTarget()) return;
    _active = !_active;
    _go->SetActive(_active);
}

void ShowHideSceneElementByTagCheat::ChangeVisible(bool visible) {
    if (!FindTarget()) return;
    _active = visible;
    _go->SetActive(_active);
}

}  // namespace Tavrick::Cheats
