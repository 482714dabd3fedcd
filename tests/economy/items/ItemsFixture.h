/*
 * Builds both services by hand for the item tests. A test edits the two configs, then calls
 * StartDropTables and StartItems in either order; the one that runs second passes the items
 * service to the drop-table service. A start moves its config into Engine::Resources, so edits
 * have to come before it. RestartItems plays a new program run over the same fake save, while the
 * wallet and the drop-table service carry on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/items/ChestConfig.h"
#include "economy/items/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace ItemsTest {

using namespace Tavrick::Items;
using Tavrick::Currency::CurrencyReward;
using Tavrick::Currency::ItemReward;

inline Item MakeItem(std::string id, std::string dataConfig = "", bool autoUse = false, bool doNotSave = false) {
    Item item;
    item._id = std::move(id);
    item.ItemDataConfig = std::move(dataConfig);
    item.AutoUse = autoUse;
    item.DoNotSaveOnCountChange = doNotSave;
    return item;
}

inline DropTableItemData Entry(float weight, std::vector<CurrencyReward> rewards, std::vector<ItemReward> items = {}) {
    DropTableItemData entry;
    entry.Weight = weight;
    entry.Rewards = std::move(rewards);
    entry.ItemRewards = std::move(items);
    return entry;
}

inline DropTableData Table(std::string id, int giveItemCount, std::vector<DropTableItemData> items) {
    DropTableData table;
    table.Id = std::move(id);
    table.giveItemCount = giveItemCount;
    table.Items = std::move(items);
    return table;
}

/// The items service and the drop-table service on their own objects, loaded by hand, over a
/// fake wallet and a fake save service.
class ItemsFixture : public ServiceFixture {
protected:
    // Both configs start empty but not null, so a test can push groups and tables into them at
    // once.
    void SetUp() override {
        ServiceFixture::SetUp();
        itemsConfig = std::make_unique<MainItemsConfig>();
        dropConfig = std::make_unique<DropTableConfig>();
    }
    // Registered assets are held by Engine::Resources, not by the fixture, so they are unloaded
    // here or the next test could find them under the same paths.
    void TearDown() override {
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// A chest data asset at "Test/Chest_<table>" naming the drop table.
    static std::string ChestAsset(const std::string& table) {
        // The table id is not checked against the drop config, so a chest may name a table that
        // does not exist. For "coins" the path is "Test/Chest_coins" and the icon key
        // "Chests/coins".
        auto chest = std::make_unique<ChestConfig>();
        chest->iconKey = "Chests/" + table;
        chest->dropTableId = table;
        const std::string path = "Test/Chest_" + table;
        Engine::Resources::Register(path, std::move(chest));
        return path;
    }

    /// Starts with `dropConfig`, or with the shipped asset when it was reset.
    DropTablesService* StartDropTables() {
        // The move leaves dropConfig null, so a second call registers nothing new.
        if (dropConfig) Engine::Resources::Register("ServiceConfigs/DropTablesService", std::move(dropConfig));
        Engine::GameObject* go = Engine::GameObject::Create("DropTablesService");
        drops = go->AddComponent<DropTablesService>();
        drops->MarkAsLoadedByLoader();
        loot = go->AddComponent<LootDropTable>();
        drops->_lootDropTable = loot;
        drops->_currencyManager = &wallet;
        // Set here when the items service already runs; otherwise StartItems does it.
        if (items) drops->_itemsService = items;
        Tavrick::ServiceLocator::Bind<DropTablesService>(drops);
        drops->Load();
        return drops;
    }

    // Takes its config the way StartDropTables does. The save service is set before Load, which
    // reads the saved record.
    ItemsService* StartItems() {
        if (itemsConfig) Engine::Resources::Register("ServiceConfigs/ItemsService", std::move(itemsConfig));
        Engine::GameObject* go = Engine::GameObject::Create("ItemsService");
        items = go->AddComponent<ItemsService>();
        items->MarkAsLoadedByLoader();
        items->_saveService = &saves;
        Tavrick::ServiceLocator::Bind<IItemsService>(items);
        if (drops) drops->_itemsService = items;
        items->Load();
        return items;
    }

    /// The items service again over what the save holds now, as the next start would see it.
    ItemsService* RestartItems(std::unique_ptr<MainItemsConfig> config) {
        // The save is written before the old service goes, because its counts survive only there.
        // The pointer that drops holds to the old service stays stale until StartItems replaces
        // it.
        saves.Write();
        saves.Restart();
        Engine::DestroyImmediate(items->gameObject());
        items = nullptr;
        itemsConfig = std::move(config);
        return StartItems();
    }

    int Count(const std::string& id, const std::string& group) {
        // -100 means "no such item". It cannot be mistaken for a count, since negative assignments
        // are stored as 0.
        ItemModel* item = items->GetItem(id, group);
        return item ? item->Count() : -100;
    }

    std::unique_ptr<MainItemsConfig> itemsConfig;
    std::unique_ptr<DropTableConfig> dropConfig;
    FakeWallet wallet;
    FakeSaves saves;
    ItemsService* items = nullptr;
    DropTablesService* drops = nullptr;
    LootDropTable* loot = nullptr;
};

}  // namespace ItemsTest
