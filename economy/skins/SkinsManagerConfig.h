#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Skins::Config {

/// What kind of value a theme slot holds.
enum class SkinType : int { Color = 0, Image = 1, Prefab = 2, Material = 3, Font = 4 };

/// A slot of a group: the name themed components and the shop ask for, and its kind.
struct ItemId {
    std::string id;
    SkinType skinType = SkinType::Color;

    TAVRICK_RECORD(id, skinType)
};

/// One theme's value for one slot.
struct ThemeItem {
    /// Loaded by the manager during start-up.
    bool preload = false;
    Engine::Color color = Engine::Color::white();
    /// The address of the item's sprite, material, font or template object.
    std::string ResourcePath;
    /// Run time only: the preloaded or cached asset (never stored).
    Engine::Ref<Engine::Object> PreloadAsset;

    const Engine::Color& GetColor() const { return color; }
    const std::string& GetResourcesPath() const { return ResourcePath; }

    TAVRICK_RECORD(preload, color, ResourcePath)
};

struct Theme {
    /// The theme's identifier and localisation key.
    std::string name;
    bool isLocked = false;
    /// Parallel to the group's `Ids`.
    std::vector<ThemeItem> themeItems;

    TAVRICK_RECORD(name, isLocked, themeItems)
};

struct SkinsGroup {
    std::vector<ItemId> Ids;
    std::vector<Theme> Skins;

    TAVRICK_RECORD(Ids, Skins)
};

/// The configuration of `SkinsManager`. It takes no remote overlay: loading clears its
/// `RemoteVarID`.
class SkinsManagerConfig : public ServiceConfig {
public:
    bool themesEnabled = true;
    /// Every theme counts as unlocked, in development builds only.
    bool debugUnlockAllThemes = false;
    std::vector<SkinsGroup> _groups;

    std::vector<SkinsGroup>& Groups() { return _groups; }
    const std::vector<SkinsGroup>& Groups() const { return _groups; }
    bool ThemesEnabled() const { return themesEnabled; }
    bool DebugUnlockAllThemes() const { return debugUnlockAllThemes; }

    TAVRICK_ASSET_RECORD(ServiceConfig, themesEnabled, debugUnlockAllThemes, _groups)
};

}  // namespace Tavrick::Skins::Config
