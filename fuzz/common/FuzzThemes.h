#pragma once

// The themes the skins fuzz targets load the skins manager with.

#include <memory>

#include "economy/skins/SkinsManagerConfig.h"

namespace TavrickFuzz {

/// Two groups of three themes "a" (free), "b" and "c" (locked), with the slots "ShopIcon"
/// (image) and "Tint" (colour).
inline std::unique_ptr<Tavrick::Skins::Config::SkinsManagerConfig> ThemeGroups() {
    namespace Config = Tavrick::Skins::Config;
    auto config = std::make_unique<Config::SkinsManagerConfig>();
    for (int g = 0; g < 2; ++g) {
        Config::SkinsGroup group;
        group.Ids = {{"ShopIcon", Config::SkinType::Image}, {"Tint", Config::SkinType::Color}};
        for (const char* name : {"a", "b", "c"}) {
            Config::Theme theme;
            theme.name = name;
            theme.isLocked = name[0] != 'a';
            theme.themeItems.resize(2);
            group.Skins.push_back(theme);
        }
        config->_groups.push_back(group);
    }
    return config;
}

}  // namespace TavrickFuzz
