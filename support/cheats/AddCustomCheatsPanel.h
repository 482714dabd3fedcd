#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Prefab;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Cheats {

/// The cheat entry over the game: a toggle shows and hides one panel, made from the template
/// under the holder on first show and kept.
class AddCustomCheatsPanel : public Engine::Behaviour {
public:
    void TogglePanel(bool show);
    void ShowPanel();
    void HidePanel();

    Engine::Ref<Engine::RectTransform> _holder;
    Engine::Ref<Engine::Prefab> _cheatPanelPrefab;
    Engine::Ref<Engine::GameObject> _cheatsPanel;
};

}  // namespace Tavrick::Cheats
