/*
 * Keeps one component in step with one slot of a theme group. On enabling it registers with the
 * skins manager and looks its slot up, or starts a routine that does so once the manager is ready.
 * A slot of the expected kind goes to the subclass's `SetTheme(item)`; the subclass offers what it
 * loaded back through `SetPreloaded`, so a later application can find it in the item.
 * `OvverideSkin` pins the component to a named theme instead.
 */
#include "economy/skins/themes/ThemeBehaviour.h"

#include "economy/skins/SkinsManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Skins {

const char* SkinTypeName(Config::SkinType type) {
    switch (type) {
        case Config::SkinType::Color: return "Color";
        case Config::SkinType::Image: return "Image";
        case Config::SkinType::Prefab: return "Prefab";
        case Config::SkinType::Material: return "Material";
        case Config::SkinType::Font: return "Font";
    }
    // Reached by a value with no case above, so a new kind needs its own case to be readable in
    // the logs.
    return "Unknown";
}

void ThemeBehaviour::OnEnable() {
    if (!Engine::Application::isPlaying()) return;
    auto* manager = ServiceLocator::Get<SkinsManager>(true);
    // A manager that is still loading is waited for only if it reports a default theme; without
    // one the component registers at once.
    if (!manager || (!manager->IsLoaded() && manager->HasDefaultTheme())) {
        StartCoroutine(SetThemeAfterServiceLoaded(), "SetThemeAfterServiceLoaded");
        return;
    }
    SkinsManager::Register(this);
    registered_ = true;
    SetTheme();
}

void ThemeBehaviour::OnDisable() {
    // Disabling can come while the routine still waits, and then there is no registration to take
    // back.
    if (!registered_) return;
    SkinsManager::UnRegister(this);
    registered_ = false;
}

Engine::Task<void> ThemeBehaviour::SetThemeAfterServiceLoaded() {
    // The routine ends with the component's disabling, so a disabled component never registers.
    SkinsManager* manager = ServiceLocator::Get<SkinsManager>(true);
    while (!manager) {
        manager = ServiceLocator::Get<SkinsManager>();
        co_await Engine::NextFrame();
    }
    // The manager can be destroyed between frames, so the reference is tested again after every
    // wait.
    Engine::Ref<SkinsManager> ref = manager;
    while (ref && !ref->IsLoaded()) co_await Engine::NextFrame();
    if (!ref) co_return;
    SkinsManager::Register(this);
    registered_ = true;
    SetTheme();
}

void ThemeBehaviour::SetTheme() {
    if (!Engine::Application::isPlaying() || !SkinsManager::IsCanChangeTheme() || _overridedSkin) return;
    Config::ThemeItem* item = nullptr;
    const Config::ItemId* slot = nullptr;
    if (!SkinsManager::GetSkinItem(id, _groupID, item, slot)) {
        Engine::Debug::LogError("[ThemeBehaviour] Could not find theme id " + id + ", group" + std::to_string(_groupID) +
                                    ", gameObject: " + gameObject()->name,
                                this);
        return;
    }
    if (slot->skinType != ItemSkinType()) {
        Engine::Debug::LogError(std::string("[ThemeBehaviour] The theme id \"") + id + "\" is set to type \"" +
                                    SkinTypeName(slot->skinType) + "\" but we were expecting it to be \"" +
                                    SkinTypeName(ItemSkinType()) + "\"",
                                this);
        return;
    }
    SetTheme(*item);
}

void ThemeBehaviour::SetPreloaded(Engine::Object* asset) {
    if (!_cachePreloadedAssets) return;
    // An overridden component shows the forced theme's item, so a lookup of the active one here
    // would store the asset under the wrong theme.
    if (forcedItem_) {
        forcedItem_->PreloadAsset = asset;
        return;
    }
    Config::ThemeItem* item = nullptr;
    const Config::ItemId* slot = nullptr;
    if (!SkinsManager::GetSkinItem(id, _groupID, item, slot)) return;
    if (slot->skinType != ItemSkinType()) {
        Engine::Debug::LogError(std::string("[ThemeBehaviour] The theme id \"") + id + "\" is set to type \"" +
                                    SkinTypeName(slot->skinType) + "\" but we were expecting it to be \"" +
                                    SkinTypeName(ItemSkinType()) + "\"",
                                this);
        return;
    }
    item->PreloadAsset = asset;
}

void ThemeBehaviour::OvverideSkin(const std::string& newSkinID) {
    Config::ThemeItem* item = SkinsManager::GetSkinItem(id, _groupID, newSkinID);
    if (!item) {
        Engine::Debug::LogWarning("ThemeBehaviour theme item=" + id + " or theme=" + newSkinID + "not founded", this);
        return;
    }
    // Both fields are set before the item is applied, because a load started there ends in
    // `SetPreloaded`, which picks its item by `forcedItem_`. An unknown theme returned above and
    // left the component following the active theme.
    forcedItem_ = item;
    _overridedSkin = true;
    SetTheme(*item);
}

}  // namespace Tavrick::Skins
