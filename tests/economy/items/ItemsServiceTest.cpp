/*
 * Checks the items service from its configuration through to the saved record. A typical test
 * fills the configs, starts the services, changes counts through ItemModel::SetCount and compares
 * the model, the record from SaveData and the save counters. Chest tests go one step further:
 * using an item opens the drop table its data asset names, and the reward lands in the fake
 * wallet. Two tests build an ItemModel directly, with no service behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "tests/economy/items/ItemsFixture.h"

using namespace ItemsTest;
using Engine::LogType;

namespace {

class ItemsServiceTest : public ItemsFixture {
protected:
    /// Group "Chest" with gem and key, start items [{gem, Chest, 2}].
    static std::unique_ptr<MainItemsConfig> GemsConfig() {
        // The key has no start item, so it enters the record with count 0. A new object is
        // returned on each call because a start consumes the config it is given.
        auto config = std::make_unique<MainItemsConfig>();
        config->StartItems = {{"gem", "Chest", 2}};
        ItemsGroup group;
        group.Id = "Chest";
        group.Items = {MakeItem("gem"), MakeItem("key")};
        config->ItemGroups.push_back(group);
        return config;
    }
    // The whole record as JSON text, so a comparison also covers field names and entry order.
    std::string Record() { return Engine::Json::ToJson(items->SaveData()); }
    /// An automatic-use chest opening table "coins" (one guaranteed Coins 1).
    void AutoChest(bool autoUse = true, const std::string& table = "coins") {
        // Both configs are filled before the starts, which move them away. Any table name other
        // than "coins" gives a chest whose table cannot be found, because "coins" is the sole
        // table added here.
        dropConfig->DropTables.push_back(Table("coins", 1, {Entry(1, {{"Coins", 1}})}));
        ItemsGroup group;
        group.Id = "Chest";
        group.Items = {MakeItem("box", ChestAsset(table), autoUse)};
        itemsConfig->ItemGroups.push_back(group);
        StartDropTables();
        StartItems();
    }
};

TEST_F(ItemsServiceTest, FirstStartEntersEveryItemAndTheNextStartRestores) {
    itemsConfig = GemsConfig();
    StartItems();
    EXPECT_TRUE(items->WasFirstStart());
    EXPECT_EQ(Record(), R"({"startItemsInited":true,"items":[{"itemId":"gem","itemGroup":"Chest","ItemCount":2},)"
                        R"({"itemId":"key","itemGroup":"Chest","ItemCount":0}]})");
    // The whole first start costs one forced save, however many items it enters.
    EXPECT_EQ(saves.forcedSaves, 1);
    EXPECT_EQ(saves.normalSaves, 0) << "the start counts raise no save of their own";

    // The same start items are configured again, but the saved startItemsInited flag keeps them
    // from being granted a second time.
    RestartItems(GemsConfig());
    EXPECT_FALSE(items->WasFirstStart());
    EXPECT_EQ(Count("gem", "Chest"), 2);
    EXPECT_EQ(Count("key", "Chest"), 0);
    EXPECT_EQ(saves.forcedSaves + saves.normalSaves, 0) << "no save requested by the load";
    EXPECT_EQ(items->HeldCount(), 2);
}

TEST_F(ItemsServiceTest, AnItemDeclaredAfterTheFirstStartIsAppendedAndRestored) {
    itemsConfig = GemsConfig();
    StartItems();
    auto later = GemsConfig();
    // The ruby and its start count of 9 are both new in this config. The item is accepted and the
    // 9 is ignored, since start counts belong to the first start alone.
    later->ItemGroups[0].Items.push_back(MakeItem("ruby"));
    later->StartItems.push_back({"ruby", "Chest", 9});
    RestartItems(std::move(later));
    EXPECT_EQ(Count("ruby", "Chest"), 0) << "no start count after the first start";
    items->GetItem("ruby", "Chest")->SetCount(4);
    EXPECT_EQ(saves.normalSaves, 1);
    EXPECT_EQ(items->SaveData().items.back().itemId, "ruby");
    // This config has no start item for the ruby, so the 4 found after the restart can come from
    // nothing but the save.
    auto again = GemsConfig();
    again->ItemGroups[0].Items.push_back(MakeItem("ruby"));
    RestartItems(std::move(again));
    EXPECT_EQ(Count("ruby", "Chest"), 4);
}

TEST_F(ItemsServiceTest, CountAssignments) {
    // The columns are the count before, the value assigned, the count kept and the notices raised.
    // A notice depends on the assigned value, not on the kept one: -5 on 0 leaves 0 and still
    // raises one, while 0 on 0 raises none.
    struct Case {
        const char* name;
        bool doNotSave;
        int start, assigned, stored;
        int notices;
    } cases[] = {
        {"-5 on 3", false, 3, -5, 0, 1},
        {"0 on 0", false, 0, 0, 0, 0},
        {"-5 on 0", false, 0, -5, 0, 1},
        {"7 on 0", false, 0, 7, 7, 1},
        {"DoNotSaveOnCountChange", true, 0, 4, 4, 0},
    };
    ItemsGroup group;
    group.Id = "Bag";
    for (const Case& c : cases) group.Items.push_back(MakeItem(c.name, "", false, c.doNotSave));
    itemsConfig->ItemGroups.push_back(group);
    StartItems();
    int notices = 0;
    // OnCountChanged is static and covers all models, so the tally would include other items too.
    // That is harmless here because one item changes at a time.
    Engine::Subscription counting = ItemModel::OnCountChanged().Subscribe(
        [&](const std::string&, const std::string&) { ++notices; });
    for (const Case& c : cases) {
        ItemModel* item = items->GetItem(c.name, "Bag");
        ASSERT_TRUE(item) << c.name;
        // Bringing the item to its start count may itself raise a notice and a save, so both
        // counters are cleared before the assignment under test.
        item->SetCount(c.start);
        notices = 0;
        saves.normalSaves = 0;
        item->SetCount(c.assigned);
        EXPECT_EQ(item->Count(), c.stored) << c.name;
        EXPECT_EQ(notices, c.notices) << c.name;
        // Each notice asks for exactly one normal save, so the same column serves both checks.
        EXPECT_EQ(saves.normalSaves, c.notices) << c.name;
        const auto& entries = items->SaveData().items;
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const ItemDataVO& e) { return e.itemId == c.name; });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(entry->ItemCount, c.doNotSave ? 0 : c.stored) << c.name << ": the record follows the notice";
    }
    // This item comes last in the group, which is why its entry is found with back(). Its count is
    // 4 by now while the record still says 0; ForceSave raises the one notice that brings them
    // together.
    ItemModel* silent = items->GetItem("DoNotSaveOnCountChange", "Bag");
    notices = 0;
    silent->ForceSave();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(items->SaveData().items.back().ItemCount, 4) << "ForceSave stores the count";
}

// Setting the count to 3 uses the box three times within SetCount: three ItemUsed notices, three
// wallet additions and a count back at 0. The run with 10000 shows that the number of uses has no
// small cap.
TEST_F(ItemsServiceTest, AutomaticUseOpensAChestOncePerCount) {
    AutoChest();
    int used = 0;
    Engine::Subscription usedSub = ItemsService::ItemUsed().Subscribe([&](ItemModel&) { ++used; });
    int actions = 0;
    // Adds up coins rather than calls. The sum equals the number of uses because the table pays
    // exactly one coin.
    items->SetAutoUseAction([&](ItemModel&, const DropTableRewardData& r) { actions += r.CurrencyRewards[0].count; });
    for (int count : {3, 10000}) {
        used = actions = 0;
        wallet.additions.clear();
        items->GetItem("box", "Chest")->SetCount(count);
        EXPECT_EQ(used, count);
        EXPECT_EQ(actions, count);
        EXPECT_EQ(static_cast<int>(wallet.additions.size()), count);
        EXPECT_EQ(Count("box", "Chest"), 0);
        EXPECT_EQ(items->SaveData().items[0].ItemCount, 0);
    }
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

// A use that cannot produce a reward must not cost the item. UseItem then answers an empty
// optional, and the count stays as it was.
TEST_F(ItemsServiceTest, AChestWhoseTableIsMissingIsKept) {
    AutoChest(false, "missing");
    ItemModel* box = items->GetItem("box", "Chest");
    box->SetCount(2);
    EXPECT_FALSE(items->UseItem(*box, true));
    EXPECT_EQ(box->Count(), 2);
    EXPECT_TRUE(logs.Has(LogType::Error, "DropTablesService: Table with id missing does not exists in config"));
    // Turning the flag on uses nothing by itself; the next count change does. That attempt fails
    // as well, so all 3 remain.
    box->AutoUse = true;
    box->SetCount(3);  // one attempt per notice, no endless loop
    EXPECT_EQ(box->Count(), 3);

    // With the drop-table service gone the failure comes earlier, with its own error line, and the
    // box is still kept. AutoUse is turned off again so that the explicit call is the one being
    // checked.
    Engine::DestroyImmediate(drops->gameObject());
    logs.Clear();
    box->AutoUse = false;
    EXPECT_FALSE(items->UseItem(*box, true));
    EXPECT_EQ(box->Count(), 3);
    EXPECT_TRUE(logs.Has(LogType::Error, "ItemsService: no DropTablesService; Chest/box is kept")) << logs.Dump();
}

TEST_F(ItemsServiceTest, UseItemsMergesAndSkipsFailedUses) {
    dropConfig->DropTables.push_back(Table("coins", 1, {Entry(1, {{"Coins", 5}})}));
    ItemsGroup group;
    group.Id = "Chest";
    // The table "gone" is not configured, so b fails between two chests that work.
    group.Items = {MakeItem("a", ChestAsset("coins")), MakeItem("b", ChestAsset("gone")), MakeItem("c", ChestAsset("coins"))};
    itemsConfig->ItemGroups.push_back(group);
    StartDropTables();
    StartItems();
    for (const char* id : {"a", "b", "c"}) items->GetItem(id, "Chest")->SetCount(1);
    // Rewards in the same currency are added into one entry: 5 from a and 5 from c give a single
    // Coins 10. The failure of b neither stops the run nor lowers its count.
    DropTableRewardData merged = items->UseItems(items->GetAllGroupItems("Chest"));
    ASSERT_EQ(merged.CurrencyRewards.size(), 1u);
    EXPECT_EQ(merged.CurrencyRewards[0].count, 10);
    EXPECT_EQ(Count("a", "Chest"), 0);
    EXPECT_EQ(Count("b", "Chest"), 1);
    EXPECT_TRUE(items->UseItems({}).CurrencyRewards.empty());

    logs.Clear();
    // Using an item with count 0 differs from a failed opening: the answer holds a value, an empty
    // reward, and an error is logged. Callers that test the optional alone will take it for a
    // success.
    std::optional<DropTableRewardData> none = items->UseItem(*items->GetItem("a", "Chest"), true);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->CurrencyRewards.empty());
    EXPECT_TRUE(logs.Has(LogType::Error, "Can't use Chest/a because item count is less than 1"));
}

// A repeated group is dropped whole and not merged, so z, declared only in the second "Bag", does
// not exist. Inside the first group the second x is dropped, leaving x and y.
TEST_F(ItemsServiceTest, RepeatedIdsKeepTheFirstDeclaration) {
    ItemsGroup first;
    first.Id = "Bag";
    first.Items = {MakeItem("x"), MakeItem("y")};
    // The display name marks the first x. The later one has the same id and could not be told
    // apart otherwise.
    first.Items[0].DisplayName = "first x";
    first.Items.push_back(MakeItem("x"));
    ItemsGroup again;
    again.Id = "Bag";
    again.Items = {MakeItem("z")};
    itemsConfig->ItemGroups = {first, again};
    StartItems();
    EXPECT_EQ(items->GetAllGroupItems("Bag").size(), 2u);
    EXPECT_EQ(items->GetItem("x", "Bag")->DisplayName, "first x");
    EXPECT_EQ(items->GetItem("z", "Bag"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "ItemsService: item x is declared twice in group Bag; the first one is kept"));
    EXPECT_TRUE(logs.Has(LogType::Error, "ItemsService: group Bag is declared twice; the first one is kept"));
    EXPECT_TRUE(items->GetAllGroupItems("None").empty());
    EXPECT_EQ(items->GetItem("x", "None"), nullptr);
}

TEST_F(ItemsServiceTest, ARestoreTakesTheFirstEntryAndNoNegativeCount) {
    itemsConfig = GemsConfig();
    // The flag is already true, so the gem's start count of 2 is not granted either. The first gem
    // entry decides: its -4 becomes 0 in the model and in the record, and the later 9 is not used
    // as a fallback.
    saves.documents["items_data"] =
        R"({"startItemsInited":true,"items":[{"itemId":"gem","itemGroup":"Chest","ItemCount":-4},)"
        R"({"itemId":"gem","itemGroup":"Chest","ItemCount":9},{"itemId":"old","itemGroup":"Chest","ItemCount":3}]})";
    StartItems();
    EXPECT_EQ(Count("gem", "Chest"), 0);
    EXPECT_EQ(items->SaveData().items[0].ItemCount, 0);
    EXPECT_EQ(items->SaveData().items.size(), 3u) << "undeclared entries stay";
}

TEST(ItemModel, ParametersIconsAndDataAssets) {
    Item item = MakeItem("gem");
    // The value of "big" does not fit a 32-bit int, so GetInt treats it like text that is not a
    // number.
    item.CustomData = {{"n", "12"}, {"n", "99"}, {"text", "abc"}, {"f", "2.5"}, {"c", "coins"}, {"p", "Project"},
                       {"bad", "Nope"}, {"big", "99999999999"}};
    ItemModel model(item, "Chest");
    EXPECT_EQ(model.GetIconAddress(true), "ItemsBig/Chest_gem");
    EXPECT_EQ(model.GetIconAddress(false), "Items/Chest_gem");
    EXPECT_EQ(model.GetInt("n"), 12) << "the first value of a key wins";
    // Unreadable and missing values share the answer -1, so a caller cannot tell them from a
    // stored -1. GetFloat has the same ambiguity with 0, while GetValue, GetCurrency and
    // GetPlacement answer an empty optional.
    EXPECT_EQ(model.GetInt("text"), -1);
    EXPECT_EQ(model.GetInt("big"), -1);
    EXPECT_EQ(model.GetInt("missing"), -1);
    EXPECT_FLOAT_EQ(model.GetFloat("f"), 2.5f);
    EXPECT_EQ(model.GetFloat("text"), 0.0f);
    EXPECT_EQ(model.GetValue("text"), "abc");
    EXPECT_EQ(model.GetValue("missing"), std::nullopt);
    EXPECT_EQ(model.GetCurrency("c"), Tavrick::CURRENCY::Coins);
    EXPECT_EQ(model.GetCurrency("bad"), std::nullopt);
    EXPECT_EQ(model.GetPlacement("p"), Tavrick::PLACE::Project);
    EXPECT_EQ(model.GetPlacement("missing"), std::nullopt);
    EXPECT_EQ(model.GetItemConfig<ChestConfig>(), nullptr) << "no data asset";
}

TEST_F(ItemsServiceTest, ChestDataAssetsAndTheirIcons) {
    const std::string path = ChestAsset("t");
    // The asset is found by the path in the item's data config, so registering the chest is enough
    // and no service has to run.
    ItemModel chest(MakeItem("box", path), "Chest");
    ChestConfig* config = chest.GetItemConfig<ChestConfig>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->DropTableId(), "t");
    EXPECT_EQ(config->IconOpenPath(), "Chests/t_open");
    EXPECT_EQ(config->IconOpeningPath(), "Chests/t_opening");
    EXPECT_EQ(config->IconClosePath(), "Chests/t_close");
    // The asset exists but has another type, and the lookup answers null instead of a wrongly
    // typed pointer.
    EXPECT_EQ(chest.GetItemConfig<MainItemsConfig>(), nullptr) << "another kind: none";
}

}  // namespace
