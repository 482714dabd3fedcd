/*
 * Attaches themed components to windows, titles and coin icons built in code. Each helper names a
 * slot and group, and the components then look up and apply the theme themselves.
 */
#include "economy/skins/themes/ThemedObjects.h"

#include "economy/skins/themes/ThemeComponents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Skins {

namespace {

template <class T>
T* Themed(Engine::GameObject& object, const char* slot, int group) {
    auto* themed = object.AddComponent<T>();
    themed->id = slot;
    themed->_groupID = group;
    // The same few assets come back at every showing of a window.
    themed->_cachePreloadedAssets = true;
    return themed;
}

}  // namespace

void AddWindowTheme(Engine::GameObject& panel) {
    Themed<ThemeImageBehaviour>(panel, kWindowBackgroundSlot, kWindowGroup);
    Themed<ThemeColorBehaviour>(panel, kWindowTintSlot, kWindowGroup);
}

void AddTitleTheme(Engine::GameObject& title) {
    Themed<ThemeFontBehavior>(title, kTitleFontSlot, kWindowGroup);
}

void AddCoinTheme(Engine::GameObject& icon) {
    Themed<ThemeColorBehaviour>(icon, kCoinColorSlot, kCoinGroup);
    // The view gets its own child because `ThemePrefabBehaviour` destroys all children of its
    // object, which on the icon itself would include unrelated ones.
    Engine::GameObject* view =
        Engine::GameObject::Create<Engine::RectTransform>(kCoinViewName, icon.transform());
    // Without a rect transform on the icon there is no size to copy, and the child keeps its
    // default.
    if (auto* parent = dynamic_cast<Engine::RectTransform*>(icon.transform()))
        static_cast<Engine::RectTransform*>(view->transform())->SetSizeDelta(parent->sizeDelta());
    Themed<ThemePrefabBehaviour>(*view, kCoinViewSlot, kCoinGroup);
}

}  // namespace Tavrick::Skins
