// The shipped items and drop-table configurations fit together: every chest names a configured
// table, every reward names a declared item or a wallet currency, and the tables carry
// guaranteed and weighted entries.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/economy/items/ItemsFixture.h"

using namespace ItemsTest;

namespace {

class ItemsAssetsTest : public ItemsFixture {};

TEST_F(ItemsAssetsTest, ShippedConfigurationsFitTogether) {
    // Read from the files: other tests register their own assets under these paths.
    std::optional<std::string> itemsText = Engine::Resources::ReadText("ServiceConfigs/ItemsService.json");
    std::optional<std::string> dropsText = Engine::Resources::ReadText("ServiceConfigs/DropTablesService.json");
    ASSERT_TRUE(itemsText && dropsText);
    ASSERT_TRUE(itemsConfig->FromJsonOverwrite(*itemsText));
    ASSERT_TRUE(dropConfig->FromJsonOverwrite(*dropsText));
    const MainItemsConfig* itemsAsset = itemsConfig.get();
    const DropTableConfig* dropsAsset = dropConfig.get();
    EXPECT_FALSE(itemsAsset->RemoteVarID.empty());
    EXPECT_FALSE(dropsAsset->RemoteVarID.empty());
    EXPECT_FALSE(itemsAsset->StartItems.empty());

    std::set<std::string> tables;
    for (const DropTableData& table : dropsAsset->DropTables) EXPECT_TRUE(tables.insert(table.Id).second) << table.Id;

    StartDropTables();
    StartItems();
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 0) << logs.Dump();

    int chests = 0;
    for (ItemModel* item : items->GetAllGroupItems("Chest")) {
        const ChestConfig* chest = item->GetItemConfig<ChestConfig>();
        ASSERT_TRUE(chest) << item->ID;
        EXPECT_TRUE(tables.count(chest->DropTableId())) << item->ID << " names " << chest->DropTableId();
        ++chests;
    }
    EXPECT_GT(chests, 0);
    for (const ItemInfo& start : itemsAsset->StartItems) EXPECT_TRUE(items->GetItem(start._id, start._group)) << start._id;

    for (const DropTableData& table : dropsAsset->DropTables) {
        bool guaranteed = false, weighted = false;
        for (const DropTableItemData& entry : table.Items) {
            (entry.Weight == 1.0f ? guaranteed : weighted) = true;
            for (const CurrencyReward& reward : entry.Rewards)
                EXPECT_GE(wallet.GetCurrency(reward.CurrencyType()), 0) << table.Id << " " << reward.currencyId;
            for (const ItemReward& reward : entry.ItemRewards)
                EXPECT_TRUE(items->GetItem(reward.ItemID, reward.ItemGroup)) << table.Id << " " << reward.ItemID;
        }
        EXPECT_TRUE(guaranteed && weighted) << table.Id;
        EXPECT_TRUE(drops->OpenDropTableById(table.Id, true)) << table.Id;
    }
    for (const ExchangeDropTableData& row : dropsAsset->ExchangeConfig)
        EXPECT_TRUE(tables.count(row.ReceiveDropTableId)) << row.ReceiveDropTableId;
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 0) << logs.Dump();
}

}  // namespace
