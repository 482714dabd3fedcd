/*
 * Loads the prefab and icons named by the asset's paths. The icon list is built once and kept,
 * while the prefab is requested on each call.
 */
#include "game/levels/main/MainLevelSettings.h"

#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

namespace Tavrick::Game::Levels {

TAVRICK_ASSET_RECORD_JSON(MainLevelSettings)

const Engine::Prefab* MainLevelSettings::ChestRoomKeyPrefab() const {
    return _chestRoomKeyPrefab.empty() ? nullptr : Engine::Resources::Load<Engine::Prefab>(_chestRoomKeyPrefab);
}

const std::vector<Engine::Ref<Engine::Sprite>>& MainLevelSettings::SpotFireIcons() const {
    if (!_iconsResolved) {
        // Set before loading, so failed paths are not tried again by later calls.
        _iconsResolved = true;
        for (const std::string& path : _spotFireIcons)
            if (auto* sprite = Engine::Resources::Load<Engine::Sprite>(path)) _icons.push_back(sprite);
    }
    return _icons;
}

}  // namespace Tavrick::Game::Levels
