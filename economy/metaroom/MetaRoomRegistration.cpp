#include "economy/metaroom/MetaRoomRegistration.h"

#include "economy/metaroom/GameMetaRoomConfig.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/metaroom/MetaRoomTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteAssets.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

void RegisterMetaRoom() {
    Engine::SpriteAssets::Install();
    // The scene parts the level screens place: store, room view, controller, gift views, level cat.
    Game::MetaRoom::RegisterMetaRoomTemplates();
    // Chunk 2, after the save service chose its storage and after the wallet.
    AddLoaderChild(2, "GameMetaRoomService",
                   [](Engine::GameObject& child) { child.AddComponent<Services::GameMetaRoomService>(); });
}

}  // namespace Tavrick::Economy
