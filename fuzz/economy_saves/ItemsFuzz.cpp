// "items_data" as record text through the items service's restore: whatever was restored writes
// back and reads identically, a second start over it restores the same counts, and no count is
// below 0.

#include <memory>
#include <string>
#include <vector>

#include "economy/items/ItemsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Items;

std::unique_ptr<MainItemsConfig> Config() {
    auto config = std::make_unique<MainItemsConfig>();
    config->StartItems = {{"gem", "Chest", 2}, {"x", "Bag", 5}};
    // Both groups hold the same three ids, so counts have to be kept by group and id together. The
    // start items differ by group, gem in Chest and x in Bag, which would expose a mix-up.
    for (const char* group : {"Chest", "Bag"}) {
        ItemsGroup g;
        g.Id = group;
        for (const char* id : {"gem", "key", "x"}) {
            Item item;
            item._id = id;
            g.Items.push_back(item);
        }
        config->ItemGroups.push_back(g);
    }
    return config;
}

ItemsService* Start(ItemsTest::FakeSaves& saves) {
    // Register takes over the configuration, so each start builds a new one. The save service is
    // assigned before Load because Load restores from it; the caller's saves must outlive the
    // service.
    Engine::Resources::Register("ServiceConfigs/ItemsService", Config());
    auto* items = Engine::GameObject::Create("ItemsService")->AddComponent<ItemsService>();
    items->MarkAsLoadedByLoader();
    items->_saveService = &saves;
    items->Load();
    return items;
}

// Flattens the counts of both groups into one list, six for this configuration. Lists are compared
// by position, so both starts have to return the items in the same order.
std::vector<int> Counts(ItemsService& items) {
    std::vector<int> counts;
    for (const char* group : {"Chest", "Bag"})
        for (ItemModel* item : items.GetAllGroupItems(group)) {
            FUZZ_CHECK(item->Count() >= 0, "a restored count below 0");
            counts.push_back(item->Count());
        }
    return counts;
}

}  // namespace

TAVRICK_FUZZ_SECTION(items_data) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    ItemsTest::FakeSaves saves;
    saves.documents[ItemsService::ItemsSaveDataKey] = std::string(TavrickFuzz::Text(data, size));

    ItemsService* items = Start(saves);
    const std::vector<int> counts = Counts(*items);
    for (const ItemDataVO& entry : items->SaveData().items)
        FUZZ_CHECK(entry.ItemCount >= 0, "a count below 0 in the record");
    // The flag must be set whatever the record said. If it stayed false, the next start would
    // treat the start items as not yet given and the counts could change.
    FUZZ_CHECK(items->SaveData().startItemsInited, "the restore left the first start undone");

    const std::string written = Engine::Json::ToJson(items->SaveData());
    ItemSaveData back;
    std::string error;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back, &error), "the written record is refused: " + error);
    FUZZ_CHECK(Engine::Json::ToJson(back) == written, "the written record reads back different:\n" + written);

    // The order matters: the first service must still exist when its state is written, and it is
    // destroyed at once, without a frame, so that only the second one is alive when it loads.
    saves.Write();
    saves.Restart();
    Engine::DestroyImmediate(items->gameObject());
    ItemsService* again = Start(saves);
    FUZZ_CHECK(Counts(*again) == counts, "a second start restores other counts:\n" + written);
    // Equal counts are not enough: the whole record must be the same text, so a restore may not
    // add, drop or reorder entries.
    FUZZ_CHECK(Engine::Json::ToJson(again->SaveData()) == written, "the second start changed the record:\n" + written);
    Engine::Reset();
}
