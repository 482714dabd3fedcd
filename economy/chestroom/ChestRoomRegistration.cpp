#include "economy/chestroom/ChestRoomRegistration.h"

#include <optional>
#include <string>

#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/chestroom/ChestRoomTemplates.h"
#include "economy/chestroom/ChestRoomWrapperAds.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

namespace {

/// The chest room's settings record among the built-in resources.
inline constexpr const char* kChestRoomSettingsPath = "ChestRoom/ChestRoomSettings";

/// An integer member of the settings record, or `fallback`.
int SettingOf(const Engine::Json::Value& record, const char* key, int fallback) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer() || !Engine::Json::FitsInteger<int>(*it)) return fallback;
    return it->get<int>();
}

}  // namespace

void RegisterChestRoom() {
    // The screen holds a chest for every key of a full room and of each reopen.
    int keys = 3, reopens = 0;
    if (std::optional<std::string> text = Engine::Resources::ReadText(std::string(kChestRoomSettingsPath) + ".json"))
        if (std::optional<Engine::Json::Value> record = Engine::Json::Parse(*text); record && record->is_object()) {
            keys = SettingOf(*record, "_minKeysToOpen", keys);
            reopens = SettingOf(*record, "_maxReopenChestRoomCount", reopens);
        }
    ChestRoom::RegisterChestRoomTemplates(ChestRoom::ChestSlotsFor(keys, reopens), ChestRoom::ChestSlotsFor(keys, 0));
    // Chunk 2, after the wallet: chest rewards look at balances.
    AddLoaderChild(2, "ChestRoomService", [](Engine::GameObject& child) {
        auto* model = child.AddComponent<ChestRoom::ChestRoomModel>();
        model->LoadSettings(kChestRoomSettingsPath);
        child.AddComponent<Items::LootDropTable>();
        // The reopen advertisement goes through the ad wrapper.
        child.AddComponent<ChestRoom::ChestRoomWrapperAds>();
        child.AddComponent<ChestRoom::ChestRoomService>();
    });
}

}  // namespace Tavrick::Economy
