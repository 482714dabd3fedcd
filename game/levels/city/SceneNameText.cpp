/*
 * Looks for the text component on its own object at start and hands it the active scene's name, or
 * logs a warning when there is none.
 */
#include "game/levels/city/SceneNameText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

void SceneNameText::Start() {
    auto* text = GetComponent<UI::UniversalText>();
    if (!text) {
        Engine::Debug::LogWarning("SceneNameText " + gameObject()->name + ": no text on the object", this);
        return;
    }
    text->SetText(Engine::SceneManager::GetActiveScene().name());
}

}  // namespace Tavrick
