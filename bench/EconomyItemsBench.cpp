// bench-libs: economy
// Items figures: a once-only draw from a 20-entry loot table with its revalidation, and the
// opening of a 20-entry drop table (3 guaranteed, 5 draws) with its rewards applied to a fake
// wallet (no analytics behind it) and to the items service.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/items/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Items;

/// The fake wallet without its journal: one store and nothing else.
class NoopWallet : public ItemsTest::FakeWallet {
public:
    // Overwrites the balance rather than adding to it, so long runs can't push it towards
    // overflow: rewards of 10 and then 29 leave 29. An empty currency, or a value of zero or less,
    // leaves the map untouched.
    void AddCurrency(OptionalCurrency currency, int value, Tavrick::REASON, const std::string&, Tavrick::PLACE) override {
        if (currency && value > 0) balances[*currency] = value;
    }
};

void OnceOnlyDraw(benchmark::State& state) {
    Engine::Reset();
    auto* loot = Engine::GameObject::Create("Loot")->AddComponent<LootDropTable>();
    // Weights cycle through 1, 2, 3, 4, 5 four times, so the full table weighs 60 and the draw has
    // unequal entries to choose between.
    for (int i = 0; i < 20; ++i) loot->AddLootItem(i, 1.0f + static_cast<float>(i % 5));
    loot->RecalculateWeights();
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loot->DropItem());
        // Half the table drawn: weights back, as an owner refills between openings.
        if (++draws == 10) {
            draws = 0;
            // This refill sits inside the timed loop, so a reported draw also carries a tenth of a
            // RecalculateWeights call.
            loot->RecalculateWeights();
        }
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(OnceOnlyDraw);

void OpenDropTable(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    NoopWallet wallet;
    ItemsTest::FakeSaves saves;

    auto itemsConfig = std::make_unique<MainItemsConfig>();
    ItemsGroup group;
    group.Id = "Boosters";
    for (const char* id : {"magnet", "shield", "bomb"}) {
        Item item;
        item._id = id;
        group.Items.push_back(item);
    }
    // Copied, not moved: the drop table below still reads the item ids from this local group.
    itemsConfig->ItemGroups.push_back(group);
    Engine::Resources::Register("ServiceConfigs/ItemsService", std::move(itemsConfig));

    auto dropConfig = std::make_unique<DropTableConfig>();
    DropTableData table;
    table.Id = "bench";
    // Three entries are guaranteed, which leaves 8 - 3 = 5 picks to the weighted draw.
    table.giveItemCount = 8;
    for (int i = 0; i < 20; ++i) {
        DropTableItemData entry;
        // The first three entries weigh 1, the others 2 to 5: entry 3 gets 2 + 3 = 5 and entry 4
        // gets 2 + 0 = 2.
        entry.Weight = i < 3 ? 1.0f : 2.0f + static_cast<float>(i % 4);
        entry.Rewards.push_back({"Coins", 10 + i});
        // Entries 0, 3, 6 and so on to 18 carry an item besides their coins, seven of the twenty.
        if (i % 3 == 0) entry.ItemRewards.push_back({"Boosters", group.Items[static_cast<size_t>(i) % 3]._id, 1});
        table.Items.push_back(entry);
    }
    dropConfig->DropTables.push_back(table);
    Engine::Resources::Register("ServiceConfigs/DropTablesService", std::move(dropConfig));

    Engine::GameObject* go = Engine::GameObject::Create("DropTablesService");
    auto* drops = go->AddComponent<DropTablesService>();
    drops->MarkAsLoadedByLoader();
    drops->_lootDropTable = go->AddComponent<LootDropTable>();
    auto* items = Engine::GameObject::Create("ItemsService")->AddComponent<ItemsService>();
    items->MarkAsLoadedByLoader();
    items->_saveService = &saves;
    drops->_currencyManager = &wallet;
    drops->_itemsService = items;
    Tavrick::ServiceLocator::Bind<DropTablesService>(drops);
    // Loading comes last, once both configs are registered and the fakes are wired into the
    // services.
    drops->Load();
    items->Load();

    for (auto _ : state) {
        benchmark::DoNotOptimize(drops->OpenDropTableById("bench", true));
    }
    state.SetItemsProcessed(state.iterations());
    // The services hold addresses of the wallet and saves on this stack frame, so the engine is
    // reset while both are still alive.
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
}
BENCHMARK(OpenDropTable);

}  // namespace
