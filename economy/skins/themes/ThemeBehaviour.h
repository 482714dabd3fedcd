#pragma once

#include <string>

#include "economy/skins/themes/IThemeBehaviour.h"
#include "economy/skins/SkinsManagerConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tavrick::Skins {

/// A component that shows one slot of a theme group on its object and re-applies it at every
/// activation while enabled. Shops force it to a given theme with `OvverideSkin`.
class ThemeBehaviour : public Engine::Behaviour, public IThemeBehaviour {
public:
    std::string id;
    int _groupID = 0;
    /// Keep what the component loads in the theme item, so later applications need no load.
    bool _cachePreloadedAssets = false;
    /// Set by `OvverideSkin`: activations leave the component alone from then on.
    bool _overridedSkin = false;

    const std::string& ID() const override { return id; }
    void ID(const std::string& value) override { id = value; }
    void NotifyThemeChanged() override { SetTheme(); }
    virtual Config::SkinType ItemSkinType() const = 0;
    /// Shows one item.
    virtual void SetTheme(Config::ThemeItem& item) = 0;

    /// Shows the active theme's item of the slot.
    void SetTheme();
    /// Offers a loaded asset to the item the component shows (with caching on).
    void SetPreloaded(Engine::Object* asset);
    /// Shows the named theme's item and ignores activations from then on.
    void OvverideSkin(const std::string& newSkinID);

    bool IsRegistered() const { return registered_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Task<void> SetThemeAfterServiceLoaded();

private:
    bool registered_ = false;
    /// The forced theme's item after `OvverideSkin`: what this component loads belongs to it.
    Config::ThemeItem* forcedItem_ = nullptr;
};

/// "Color", "Image", ...: a kind's name in log lines.
const char* SkinTypeName(Config::SkinType type);

}  // namespace Tavrick::Skins
