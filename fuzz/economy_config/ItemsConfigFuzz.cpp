// The items configuration and the drop tables configuration as remote overlays, then the code
// that uses them: the items' first start, every drop table opened with and without rewards,
// previews, sums and exchanges, loot draws over each table's weights, and every item set to a
// few and used, automatic use included. No crash, hang or sanitizer report.

#include <memory>
#include <string>
#include <string_view>

#include "economy/items/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/services/ServiceLocator.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Items;

/// Answers one value under one key.
class OneValueRemote : public Tavrick::IRemoteConfigManager {
public:
    std::string key, value;
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& ConfigUpdated() override { return updated_; }
    std::string GetValue(std::string_view k) override { return k == key ? value : std::string(); }
    void UpdateRemoteConfig() override {}

private:
    Engine::Event<> updated_;
};

template <class T>
T* AddService(const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    T* service = go->AddComponent<T>();
    service->MarkAsLoadedByLoader();
    return service;
}

void Run(const std::string& key, std::string_view payload) {
    Engine::Reset();
    Engine::Resources::UnloadAll();  // the built-in assets again, without an earlier overlay
    Tavrick::ServiceLocator::ResetForTests();
    OneValueRemote remote;
    remote.key = key;
    remote.value = std::string(payload);
    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;
    Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);

    auto* drops = AddService<DropTablesService>("DropTablesService");
    drops->_lootDropTable = drops->gameObject()->AddComponent<LootDropTable>();
    auto* items = AddService<ItemsService>("ItemsService");
    Tavrick::ServiceLocator::Bind<DropTablesService>(drops);
    Tavrick::ServiceLocator::Bind<IItemsService>(items);
    Tavrick::ServiceLocator::ResolveServicesInComponent(drops, true);
    Tavrick::ServiceLocator::ResolveServicesInComponent(items, true);
    drops->Load();
    items->Load();

    // Copies: an opening may not change the configuration it walks, but the walk must not rely on it.
    const std::vector<DropTableData> tables = drops->Config()->DropTables;
    for (const DropTableData& table : tables) {
        (void)drops->OpenDropTableById(table.Id, false);
        (void)drops->OpenDropTableById(table.Id, true);
        (void)drops->GetDropTableContent(table.Id);
        (void)drops->GetAllDropTableRewardsSum(table.Id);

        LootDropTable* loot = drops->gameObject()->AddComponent<LootDropTable>();
        for (size_t i = 0; i < table.Items.size(); ++i) loot->AddLootItem(static_cast<int>(i), table.Items[i].Weight);
        loot->RecalculateWeights();
        for (size_t i = 0; i <= table.Items.size(); ++i) {
            const int id = loot->DropItem();
            FUZZ_CHECK(id >= -1 && id < static_cast<int>(table.Items.size()), "a draw outside the table");
        }
        loot->RecalculateWeights();
        (void)loot->GetMinDrop();
        FUZZ_CHECK(loot->DropMaxDropItem() < static_cast<int>(table.Items.size()), "a heaviest id outside the table");
        Engine::DestroyImmediate(loot);
    }
    (void)drops->ExchangeCurrency(std::nullopt);
    for (const auto& member : Tavrick::EnumMembers<Tavrick::CURRENCY>()) (void)drops->ExchangeCurrency(member.value);

    for (const ItemsGroup& group : items->Config()->ItemGroups)
        for (ItemModel* item : items->GetAllGroupItems(group.Id)) {
            item->SetCount(3);  // automatic use runs here
            (void)items->UseItem(*item, true);
            (void)items->UseItem(*item, false);
            (void)item->GetInt("count");
            (void)item->GetFloat("count");
            FUZZ_CHECK(item->Count() >= 0, "a count below 0");
        }
    (void)items->UseItems(items->GetAllGroupItems("Chest"));
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}

}  // namespace

TAVRICK_FUZZ_SECTION(items_config) { Run("items_config", TavrickFuzz::Text(data, size)); }

TAVRICK_FUZZ_SECTION(drop_tables_config) { Run("drop_tables_config", TavrickFuzz::Text(data, size)); }
