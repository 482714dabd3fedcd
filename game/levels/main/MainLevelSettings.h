#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Engine {
class Sprite;
}

namespace Tavrick::Game::Levels {

/// The main level's asset: the template of the dropped chest-room key and the icons shown on
/// quenched spots (resource paths, resolved on first use).
class MainLevelSettings : public Engine::ScriptableObject {
public:
    static constexpr std::string_view Path = "levels/MainLevelSettings";

    std::string _chestRoomKeyPrefab;
    std::vector<std::string> _spotFireIcons;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _chestRoomKeyPrefab, _spotFireIcons)

    /// The key template, or null when its path names no prefab.
    const Engine::Prefab* ChestRoomKeyPrefab() const;
    /// The icons that resolve, in order; one warning per path that does not.
    const std::vector<Engine::Ref<Engine::Sprite>>& SpotFireIcons() const;

private:
    mutable std::vector<Engine::Ref<Engine::Sprite>> _icons;
    mutable bool _iconsResolved = false;
};

}  // namespace Tavrick::Game::Levels
