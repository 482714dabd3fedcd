#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/economy/items/ItemsFixture.h"

using namespace ItemsTest;
using Engine::LogType;

namespace {

class DropTablesServiceTest : public ItemsFixture {
protected:
    int Coins(const DropTableRewardData& summary) {
        int sum = 0;
        for (const CurrencyReward& r : summary.CurrencyRewards)
            if (r.currencyId == "Coins") sum += r.count;
        return sum;
    }
    void DeclareGems() {
        ItemsGroup group;
        group.Id = "Chest";
        group.Items = {MakeItem("gem"), MakeItem("key")};
        itemsConfig->ItemGroups.push_back(group);
    }
};

TEST_F(DropTablesServiceTest, OpeningGivesGuaranteedEntriesThenOnceOnlyDraws) {
    // Coins 1, 10, 100, 1000 mark which entries an opening gave.
    const CurrencyReward A{"Coins", 1}, B{"Coins", 10}, C{"Coins", 100}, D{"Coins", 1000};
    struct Case {
        const char* name;
        DropTableData table;
        std::set<int> possibleSums;
        bool usedUpWarning;
    } cases[] = {
        {"A guaranteed, B and C drawn", Table("t1", 3, {Entry(1, {A}), Entry(5, {B}), Entry(5, {C})}), {111}, false},
        {"count 1, one guaranteed: no draw", Table("t2", 1, {Entry(1, {A}), Entry(5, {B}), Entry(5, {C})}), {1}, false},
        {"count 0, two guaranteed: both", Table("t3", 0, {Entry(1, {A}), Entry(1, {D}), Entry(5, {B})}), {1001}, false},
        {"0.99 and 1.01 are drawn", Table("t4", 1, {Entry(0.99f, {B}), Entry(1.01f, {C})}), {10, 100}, false},
        {"count 4 over B and C: each once", Table("t5", 4, {Entry(5, {B}), Entry(5, {C})}), {110}, true},
        {"draws but no weighted entry", Table("t6", 2, {Entry(1, {A})}), {1}, true},
    };
    for (const Case& c : cases) dropConfig->DropTables.push_back(c.table);
    StartDropTables();
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 20; ++i) {
            logs.Clear();
            std::optional<DropTableRewardData> summary = drops->OpenDropTableById(c.table.Id, false);
            ASSERT_TRUE(summary) << c.name;
            EXPECT_EQ(summary->CurrencyRewards.size(), 1u) << c.name << ": Coins summed in one entry";
            seen.insert(Coins(*summary));
            EXPECT_EQ(logs.Count(LogType::Warning, kLootNothingToPickLog), c.usedUpWarning ? 1 : 0) << c.name;
            EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << c.name << logs.Dump();
        }
        EXPECT_TRUE(std::includes(c.possibleSums.begin(), c.possibleSums.end(), seen.begin(), seen.end())) << c.name;
        if (c.possibleSums.size() == 2) {
            EXPECT_EQ(seen, c.possibleSums) << c.name << ": both drawn in 20 openings";
        }
    }
    EXPECT_TRUE(wallet.additions.empty()) << "nothing applied";
}

TEST_F(DropTablesServiceTest, RewardsArePairedAndEveryItemIsGiven) {
    DeclareGems();
    struct Case {
        const char* name;
        DropTableItemData entry;
        std::vector<std::string> currencies;  // "id count" of the summary
        std::vector<std::string> items;       // "group/id count" of the summary
        std::vector<FakeWallet::Addition> additions;
        int gems, keys;
        const char* warning;
    } cases[] = {
        {"[Coins 10] with [gem 2, key 1]", Entry(1, {{"Coins", 10}}, {{"Chest", "gem", 2}, {"Chest", "key", 1}}),
         {"Coins 10"}, {"Chest/gem 2", "Chest/key 1"},
         {{CURRENCY::Coins, 10, REASON::Project, "t", PLACE::Project}}, 2, 1, nullptr},
        {"items only", Entry(1, {}, {{"Chest", "key", 3}}), {}, {"Chest/key 3"}, {}, 0, 3, nullptr},
        {"a currency the wallet does not hold", Entry(1, {{"Vip", 1}, {"Coins", 5}}, {{"Chest", "gem", 1}}),
         {"Coins 5"}, {"Chest/gem 1"}, {{CURRENCY::Coins, 5, REASON::Project, "t", PLACE::Project}}, 1, 0,
         "DropTablesService: Table t rewards Vip, a currency the wallet does not hold; the reward is left out"},
        {"a text that names no currency", Entry(1, {{"Gold", 1}}), {}, {}, {}, 0, 0,
         "DropTablesService: Table t rewards Gold, which names no currency; the reward is left out"},
        {"an undeclared item", Entry(1, {{"Coins", 1}}, {{"Chest", "ruby", 1}}), {"Coins 1"}, {"Chest/ruby 1"},
         {{CURRENCY::Coins, 1, REASON::Project, "t", PLACE::Project}}, 0, 0, nullptr},
    };
    wallet.balances = {{CURRENCY::Coins, 0}, {CURRENCY::Level, 0}};
    StartItems();
    for (const Case& c : cases) {
        dropConfig = std::make_unique<DropTableConfig>();
        dropConfig->DropTables.push_back(Table("t", 1, {c.entry}));
        if (drops) Engine::DestroyImmediate(drops->gameObject());
        StartDropTables();
        items->GetItem("gem", "Chest")->SetCount(0);
        items->GetItem("key", "Chest")->SetCount(0);
        wallet.additions.clear();
        logs.Clear();
        std::optional<DropTableRewardData> summary = drops->OpenDropTableById("t", true);
        ASSERT_TRUE(summary) << c.name;
        std::vector<std::string> currencies, itemRewards;
        for (const CurrencyReward& r : summary->CurrencyRewards) currencies.push_back(r.currencyId + " " + std::to_string(r.count));
        for (const ItemReward& r : summary->ItemRewards) itemRewards.push_back(r.ItemGroup + "/" + r.ItemID + " " + std::to_string(r.Count));
        EXPECT_EQ(currencies, c.currencies) << c.name;
        EXPECT_EQ(itemRewards, c.items) << c.name;
        EXPECT_EQ(wallet.additions, c.additions) << c.name;
        EXPECT_EQ(Count("gem", "Chest"), c.gems) << c.name;
        EXPECT_EQ(Count("key", "Chest"), c.keys) << c.name;
        if (c.warning) {
            EXPECT_TRUE(logs.Has(LogType::Warning, c.warning)) << c.name << logs.Dump();
        }
    }
    EXPECT_TRUE(logs.Has(LogType::Error, "Failed to add item. There is no such item in the ItemsService. ruby Chest "
                                         "DropTablesService"))
        << logs.Dump();
}

TEST_F(DropTablesServiceTest, TwoEntriesOfCoinsSumInTheSummaryAndAddSeparately) {
    dropConfig->DropTables.push_back(Table("coins", 2, {Entry(1, {{"Coins", 10}}), Entry(1, {{"Coins", 15}})}));
    StartDropTables();
    std::optional<DropTableRewardData> summary = drops->OpenDropTableById("coins", true);
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->CurrencyRewards.size(), 1u);
    EXPECT_EQ(summary->CurrencyRewards[0].count, 25);
    EXPECT_EQ(wallet.additions, (std::vector<FakeWallet::Addition>{
                                    {CURRENCY::Coins, 10, REASON::Project, "coins", PLACE::Project},
                                    {CURRENCY::Coins, 15, REASON::Project, "coins", PLACE::Project}}));
}

TEST_F(DropTablesServiceTest, PreviewsAndSumsApplyNothing) {
    DeclareGems();
    dropConfig->DropTables.push_back(Table("t", 2, {Entry(1, {{"Coins", 1}}), Entry(2, {{"Coins", 10}}),
                                                    Entry(3, {{"Coins", 100}}, {{"Chest", "gem", 1}})}));
    StartItems();
    StartDropTables();
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) seen.insert(Coins(*drops->GetDropTableContent("t")));
    EXPECT_EQ(seen, (std::set<int>{11, 101})) << "different summaries, both possible";
    std::optional<DropTableRewardData> sum = drops->GetAllDropTableRewardsSum("t");
    ASSERT_TRUE(sum);
    EXPECT_EQ(Coins(*sum), 111);
    ASSERT_EQ(sum->ItemRewards.size(), 1u);
    EXPECT_TRUE(wallet.additions.empty());
    EXPECT_EQ(Count("gem", "Chest"), 0);
}

TEST_F(DropTablesServiceTest, MissingTablesAndExchangeRows) {
    dropConfig->DropTables.push_back(Table("chest", 1, {Entry(1, {{"Coins", 7}})}));
    ExchangeDropTableData row;
    row.PriceCurrency = CURRENCY::Coins;
    row.ReceiveDropTableId = "chest";
    dropConfig->ExchangeConfig.push_back(row);
    row.PriceCurrency = CURRENCY::Vip;
    row.ExchangeType = EXCHANGE_TYPE::Currency;
    dropConfig->ExchangeConfig.push_back(row);
    StartDropTables();
    EXPECT_TRUE(logs.Has(LogType::Log, "DropTablesService: Load"));

    for (auto open : {+[](DropTablesService* d) { return d->OpenDropTableById("nope", true); },
                      +[](DropTablesService* d) { return d->GetDropTableContent("nope"); },
                      +[](DropTablesService* d) { return d->GetAllDropTableRewardsSum("nope"); }}) {
        logs.Clear();
        EXPECT_FALSE(open(drops));
        EXPECT_TRUE(logs.Has(LogType::Error, "DropTablesService: Table with id nope does not exists in config"));
    }
    EXPECT_EQ(drops->GetDropTable("nope").Items.size(), 0u);
    EXPECT_EQ(drops->GetDropTable("chest").giveItemCount, 1);

    std::optional<DropTableRewardData> exchanged = drops->ExchangeCurrency(CURRENCY::Coins);
    ASSERT_TRUE(exchanged);
    EXPECT_EQ(Coins(*exchanged), 7);
    EXPECT_EQ(wallet.additions.size(), 1u) << "opened with rewards, no price taken";
    logs.Clear();
    EXPECT_FALSE(drops->ExchangeCurrency(CURRENCY::Vip));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << "a currency row: none, silently";
    EXPECT_FALSE(drops->ExchangeCurrency(CURRENCY::Level));
    EXPECT_TRUE(logs.Has(LogType::Error, "DropTablesService: There is no exchange for currency Level"));
    EXPECT_FALSE(drops->ExchangeCurrency(std::nullopt));
    EXPECT_TRUE(logs.Has(LogType::Error, "DropTablesService: There is no exchange for currency "));
    EXPECT_EQ(drops->GetExchangeConfig(std::nullopt).ReceiveDropTableId, "");
}

TEST_F(DropTablesServiceTest, ItemRewardsWithoutAnItemsService) {
    dropConfig->DropTables.push_back(Table("t", 1, {Entry(1, {{"Coins", 3}}, {{"Chest", "gem", 1}})}));
    StartDropTables();
    std::optional<DropTableRewardData> summary = drops->OpenDropTableById("t", true);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->ItemRewards.size(), 1u);
    EXPECT_EQ(wallet.additions.size(), 1u) << "the currency still given";
    EXPECT_TRUE(logs.Has(LogType::Error, "Failed to add item. The project does not have an ItemsService. DropTablesService"));
}

TEST(DropTableRewardData, MergeSumsByExactIdAndAppendsTheRest) {
    DropTableRewardData into;
    into.CurrencyRewards = {{"Coins", 3}, {"gems", 1}};
    into.ItemRewards = {{"Chest", "key", 1}};
    DropTableRewardData other;
    other.CurrencyRewards = {{"Coins", 5}, {"coins", 2}, {"Coins", 2147483647}};
    other.ItemRewards = {{"Chest", "key", 2}, {"chest", "key", 1}};
    into.Merge(other);
    ASSERT_EQ(into.CurrencyRewards.size(), 3u);
    EXPECT_EQ(into.CurrencyRewards[0].count, 2147483647) << "3 + 5 + max saturates";
    EXPECT_EQ(into.CurrencyRewards[1].currencyId, "gems");
    EXPECT_EQ(into.CurrencyRewards[2].currencyId, "coins") << "letter case differs: its own entry";
    ASSERT_EQ(into.ItemRewards.size(), 2u);
    EXPECT_EQ(into.ItemRewards[0].Count, 3);
    EXPECT_EQ(into.ItemRewards[1].ItemGroup, "chest");
}

}  // namespace
