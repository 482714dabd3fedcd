// The meta-room record "rooms-list-savedata" through the catalogue's restore, and the two
// chest-room preferences through the chest room's load: purchases are restored by room id,
// entries of unknown rooms are kept, what is written reads back identically, and the stored
// keys come back clamped to the room's range.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/items/LootDropTable.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Game::MetaRoom::Data;
using Tavrick::Services::GameMetaRoomConfig;
using Tavrick::Services::GameMetaRoomService;

RoomElementProductModel Product(const char* id, int price) {
    RoomElementProductModel p;
    p._elementId = id;
    p._coinsPrice = price;
    return p;
}

// Sets up a service over a fixed catalogue, with the save and wallet fakes assigned before Load
// reads them. Both belong to the caller and must outlive the service. It is called twice in one
// section, so it builds a new configuration each time and gives it away to the resources.
GameMetaRoomService* StartRooms(ItemsTest::FakeSaves& saves, ItemsTest::FakeWallet& wallet) {
    auto config = std::make_unique<GameMetaRoomConfig>();
    RoomData first, second;
    first._id = 0;
    // The order is relied on: rooms_list reads the rug at index 2 after its restart.
    first._elementProducts = {Product("sofa", 10), Product("lamp", 20), Product("rug", 5)};
    // The id 3 differs from the room's position, 1, so a restore that matched rooms by position
    // instead of id would go wrong here.
    second._id = 3;
    second._elementProducts = {Product("bed", 10)};
    config->roomsList = {first, second};
    Engine::Resources::Register("ServiceConfigs/GameMetaRoomService", std::move(config));
    auto* service = Engine::GameObject::Create("GameMetaRoomService")->AddComponent<GameMetaRoomService>();
    service->MarkAsLoadedByLoader();
    service->_saveManager = &saves;
    service->_currencyManager = &wallet;
    service->Load();
    return service;
}

// Gives one digit for each product of the current room in catalogue order, such as "101" when the
// sofa and the rug are owned and the lamp is not.
std::string Owned(GameMetaRoomService& service) {
    std::string owned;
    for (const auto& product : service.GetCurrentRoom()->_elementProducts) owned += product.Purchased() ? '1' : '0';
    return owned;
}

}  // namespace

TAVRICK_FUZZ_SECTION(rooms_list) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    ItemsTest::FakeSaves saves;
    ItemsTest::FakeWallet wallet;
    const std::string text(TavrickFuzz::Text(data, size));
    saves.documents[GameMetaRoomService::RoomsListSaveKey] = text;
    // The same text is read a second time without the service, as the reference for what the
    // restore should keep. When this read is refused there is nothing to compare with, and only
    // the later write and restart checks apply.
    PlayerRoomsSaveData direct;
    const bool readable = Engine::Json::FromJsonOverwrite(text, direct);

    GameMetaRoomService* service = StartRooms(saves, wallet);
    const std::string owned = Owned(*service);
    if (readable) {
        // Every entry is kept, those of rooms the configuration lacks too.
        FUZZ_CHECK(service->RoomSaveData().rooms.size() == direct.rooms.size(), "an entry was lost at restore");
        for (const RoomElementSaveData& entry : direct.rooms) {
            // The current room is the one with id 0, and only its products are looked at. A saved
            // id that matches no product is passed over: of "rug" and "sink" only the rug is
            // checked.
            if (entry.roomId != 0) continue;
            for (const std::string& id : entry.purchasedItems)
                for (const auto& product : service->GetCurrentRoom()->_elementProducts)
                    if (product.ElementId() == id) FUZZ_CHECK(product.Purchased(), "a saved purchase was not restored");
        }
    }
    // Claims a product whatever the input held, so the restart below has at least one purchase to
    // bring back.
    service->ClaimPromoRewardItem("rug");
    (void)service->GetPromoRewardItemId();
    // The text is taken after the claim and the gift choice, so any change those calls make to the
    // record is part of what the second start must reproduce.
    const std::string written = Engine::Json::ToJson(service->RoomSaveData());
    PlayerRoomsSaveData back;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back), "the written record is refused:\n" + written);
    FUZZ_CHECK(Engine::Json::ToJson(back) == written, "the written record reads back different:\n" + written);

    saves.Write();
    saves.Restart();
    Engine::DestroyImmediate(service->gameObject());
    // Drops the first configuration along with its service. Nothing marked in it can carry over,
    // so the purchases seen after the second start must come from the save.
    Engine::Resources::UnloadAll();
    GameMetaRoomService* again = StartRooms(saves, wallet);
    FUZZ_CHECK(again->GetCurrentRoom()->_elementProducts[2].Purchased(), "a claimed product is lost at restart");
    FUZZ_CHECK(Engine::Json::ToJson(again->RoomSaveData()) == written, "the second start changed the record");
    (void)owned;
    Engine::Reset();
}

TAVRICK_FUZZ_SECTION(chestroom_prefs) {
    static const bool scratch = (Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir()), true);
    (void)scratch;
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    // These values stand where the input is too short. An input of 5 bytes fills the first int and
    // one byte of the second; an empty one leaves 0, 0 and 3, which gives a minimum of 4 keys.
    int stored[3] = {0, 0, 3};
    std::memcpy(stored, data, std::min(size, sizeof(stored)));
    // The mask keeps the minimum between 1 and 8 for any int, negative ones included: -1 & 7 is 7,
    // which gives 8. This also keeps the opening loop short.
    const int minKeys = 1 + (stored[2] & 7);
    // Both preferences are stored raw, before the service exists, because its load is what has to
    // bring them into range.
    Engine::PlayerPrefs::SetInt(Tavrick::ChestRoom::ChestRoomModel::TotalKeysPref, stored[0]);
    Engine::PlayerPrefs::SetInt(Tavrick::ChestRoom::ChestRoomModel::CanOpenChestPrefKey, stored[1]);

    Engine::GameObject* go = Engine::GameObject::Create("ChestRoomService");
    auto* model = go->AddComponent<Tavrick::ChestRoom::ChestRoomModel>();
    model->_minKeysToOpen = minKeys;
    model->_chests = {{1, 1.0f, {}, {"Coins", 1}}};
    go->AddComponent<Tavrick::Items::LootDropTable>();
    auto* service = go->AddComponent<Tavrick::ChestRoom::ChestRoomService>();
    service->MarkAsLoadedByLoader();
    ItemsTest::FakeWallet wallet;
    service->_currencyManager = &wallet;
    service->Load();
    const int keys = service->CurrentCollectedKeys();
    // With a minimum of 4, a stored -5 or 1000 must both come back as something from 0 to 4.
    FUZZ_CHECK(keys >= 0 && keys <= minKeys, "stored keys not clamped");
    FUZZ_CHECK(!service->CanOpenChestNow() || keys > 0, "an open room without keys");
    // Remembered before the loop, since the openings close the room and the last check needs to
    // know whether it was open at the start.
    const bool open = service->CanOpenChestNow();
    // The counter also guards against a loop that does not end: with a minimum of 4, a fifth
    // successful opening fails the check.
    int openings = 0;
    while (service->OpenChest()) FUZZ_CHECK(++openings <= minKeys, "more openings than keys");
    FUZZ_CHECK(!service->CanOpenChestNow(), "the room stays open after its keys");
    // In an open room each opening costs exactly one key, so 3 keys mean 3 openings and 0 left. A
    // room that was closed may keep its keys, so nothing is asked of it.
    if (open) FUZZ_CHECK(service->CurrentCollectedKeys() == 0 && openings == keys, "keys left after the openings");
    Engine::Reset();
}

// The room view's selection record under "TutorSwitchSave": restored over the shipped layout,
// the room opened with a few products owned; what is written reads back identically.
TAVRICK_FUZZ_SECTION(switch_selection) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    ItemsTest::FakeSaves saves;
    saves.documents["TutorSwitchSave"] = std::string(TavrickFuzz::Text(data, size));
    // The room is handed no save service directly in this section, so the fake has to be bound
    // before the prefab is instantiated.
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    Tavrick::Game::MetaRoom::RoomLayout layout;
    auto text = Engine::Resources::ReadText("MetaRoom_0/RoomLayout.json");
    // The layout comes from the game's assets and not from the input, so a failure here points at
    // the asset or its reader.
    FUZZ_CHECK(text && Tavrick::Game::MetaRoom::RoomLayout::Read(*text, layout), "the shipped layout is refused");
    Engine::Prefab prefab("Room", [&layout](Engine::GameObject& root) {
        Tavrick::Game::MetaRoom::RoomLayout::Build(root, layout);
    });
    auto* game = Engine::Instantiate<Tavrick::Game::MetaRoom::MetaGame>(prefab);
    std::vector<RoomElementProductModel> products = {Product("sofa_red", 1), Product("sofa_blue", 2),
                                                     Product("rug", 3)};
    std::vector<RoomElementProductModel*> order;
    // The loop runs by reference because order stores addresses of the elements; a copy would
    // dangle. For the same reason products may not grow after this point.
    for (auto& p : products) {
        p.SetPurchased(true);
        order.push_back(&p);
    }
    game->InitRoom(order);
    // Unlocks an element after the restore, so the record written next has passed through the
    // room's own handling and is not just the input echoed.
    game->UnlockElement("sofa_blue");
    const std::string written = Engine::Json::ToJson(*game->SelectedSave);
    SwitchSelectedSave back;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back), "the written selection is refused:\n" + written);
    FUZZ_CHECK(Engine::Json::ToJson(back) == written, "the written selection reads back different");
    Engine::Reset();
}

// "catSave": the record reads or is refused; what is written reads back identically.
TAVRICK_FUZZ_SECTION(cat_save) {
    // No service is involved here: the record type alone is read and written. A refused input is a
    // valid outcome and ends the run.
    Tavrick::Game::MetaRoom::CatShowSave record;
    if (!Engine::Json::FromJsonOverwrite(TavrickFuzz::Text(data, size), record)) return;
    const std::string written = Engine::Json::ToJson(record);
    Tavrick::Game::MetaRoom::CatShowSave back;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back) && Engine::Json::ToJson(back) == written,
               "catSave reads back different");
}
