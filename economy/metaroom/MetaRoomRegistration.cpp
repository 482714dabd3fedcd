#include "economy/metaroom/MetaRoomRegistration.h"

#include "economy/metaroom/GameMetaRoomConfig.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "economy/metaroom/store/StoreTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteAssets.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

void RegisterMetaRoom() {
    Engine::SpriteAssets::Install();
    Game::MetaRoom::UI::RegisterStoreTemplates();
    // The room view of room position 0, from its layout file.
    Game::MetaRoom::RegisterRoomTemplate(0);
    // Chunk 2, after the save service chose its storage and after the wallet.
    AddLoaderChild(2, "GameMetaRoomService",
                   [](Engine::GameObject& child) { child.AddComponent<Services::GameMetaRoomService>(); });
}

}  // namespace Tavrick::Economy
