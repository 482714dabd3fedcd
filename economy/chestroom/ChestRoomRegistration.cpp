#include "economy/chestroom/ChestRoomRegistration.h"

#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

/// The chest room's settings record among the built-in resources.
inline constexpr const char* kChestRoomSettingsPath = "ChestRoom/ChestRoomSettings";

void RegisterChestRoom() {
    // Chunk 2, after the wallet: chest rewards look at balances.
    AddLoaderChild(2, "ChestRoomService", [](Engine::GameObject& child) {
        auto* model = child.AddComponent<ChestRoom::ChestRoomModel>();
        model->LoadSettings(kChestRoomSettingsPath);
        child.AddComponent<Items::LootDropTable>();
        child.AddComponent<ChestRoom::ChestRoomService>();
    });
}

}  // namespace Tavrick::Economy
