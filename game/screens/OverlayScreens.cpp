/*
 * Opens, hides and looks up full-screen screens by address, keeping one object per address in a
 * shared map. Closing only deactivates the object, so the next opening reuses it with its state,
 * and a screen lost with its scene is built again from its template.
 */
#include "game/screens/OverlayScreens.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"

namespace Tavrick::Game::Screens {

namespace {

/// The screens built so far; a reference goes null with the scene that held the object.
std::map<std::string, Engine::Ref<Engine::GameObject>>& Built() {
    static std::map<std::string, Engine::Ref<Engine::GameObject>> built;
    return built;
}

}  // namespace

Engine::GameObject* OpenScreen(const std::string& address) {
    // For an address not seen before, operator[] adds a null entry, so a first opening and a
    // destroyed screen take the same building path.
    Engine::GameObject* screen = Built()[address].Get();
    if (!screen) {
        const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(address);
        if (!prefab) {
            Engine::Debug::LogWarning("OverlayScreens: no screen template at " + address);
            return nullptr;
        }
        screen = Engine::Instantiate(*prefab);
        screen->name = address;
        auto* canvas = screen->GetComponent<Engine::Canvas>();
        if (!canvas) canvas = screen->AddComponent<Engine::Canvas>();
        canvas->sortingOrder = kScreensSortingOrder;
        Built()[address] = screen;
    }
    screen->SetActive(true);
    return screen;
}

void CloseScreen(const std::string& address) {
    if (Engine::GameObject* screen = Built()[address].Get()) screen->SetActive(false);
}

Engine::GameObject* OpenedScreen(const std::string& address) {
    // Uses find instead of operator[], so asking about a screen adds no entry to the map.
    auto it = Built().find(address);
    Engine::GameObject* screen = it == Built().end() ? nullptr : it->second.Get();
    return screen && screen->activeSelf() ? screen : nullptr;
}

}  // namespace Tavrick::Game::Screens
