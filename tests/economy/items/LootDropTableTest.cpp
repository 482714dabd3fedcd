/*
 * Checks weighted drawing, in which entries lie end to end on a line and a random point picks the
 * one it falls into. Tests build a table with Make, usually fix the random values with Values,
 * then draw and look at ids, weights and ranges. RecalculateWeights lays out the ranges and also
 * restores weights that earlier draws took away. That makes the state between two recalculations
 * the heart of many tests here.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "economy/items/LootDropTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"

using namespace Tavrick::Items;
using Engine::LogType;

namespace {

class LootDropTableTest : public Engine::EngineTest {
protected:
    // Ids equal positions, so a drawn id can be compared directly with an index. Every call makes
    // a new component and repoints table; anything set on the previous one, such as Values or a
    // seed, has to be set again.
    LootDropTable& Make(std::vector<float> weights) {
        table = Engine::GameObject::Create("Loot")->AddComponent<LootDropTable>();
        for (size_t i = 0; i < weights.size(); ++i) table->AddLootItem(static_cast<int>(i), weights[i]);
        table->RecalculateWeights();
        return *table;
    }
    /// The generator answers these values in [0, 1), then 0.
    void Values(std::vector<float> values) {
        // The queue is shared because the generator outlives this call, and copies of the lambda
        // must go on consuming the same values.
        auto queue = std::make_shared<std::deque<float>>(values.begin(), values.end());
        table->Table().Random().SetValuesForTests([queue] {
            if (queue->empty()) return 0.0f;
            float v = queue->front();
            queue->pop_front();
            return v;
        });
    }
    // Refers into the table's own list, so do not hold the result while entries are added or
    // cleared.
    const LootDropItem& At(size_t i) { return table->Table().lootDropItems[i]; }

    LootDropTable* table = nullptr;
};

TEST_F(LootDropTableTest, WeightsLieEndToEndWithPercentages) {
    Make({1, 1, 2});
    EXPECT_FLOAT_EQ(table->Table().TotalWeight(), 4.0f);
    // Each row is from, to and percent. Weight 2 of a total of 4 covers 2 to 4 and makes 50
    // percent.
    const float expected[3][3] = {{0, 1, 25}, {1, 2, 25}, {2, 4, 50}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(At(i).ProbabilityRangeFrom, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(At(i).ProbabilityRangeTo, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(At(i).ProbabilityPercent, expected[i][2]) << i;
    }
}

TEST_F(LootDropTableTest, PointsFindTheirHalfOpenRange) {
    struct Case {
        std::vector<float> weights;
        float value;  // the generator's value; the point is value x total
        int expected;
        const char* percent;
    } cases[] = {
        {{1, 1, 2}, 0.0f, 0, "0%"},       // point 0: the first entry
        {{1, 1, 2}, 0.25f, 1, "25%"},     // point 1: on a boundary, the entry it starts
        {{1, 1, 2}, 0.5f, 2, "50%"},      // point 2
        {{1, 1, 2}, 0.99f, 2, "99%"},
        {{1, 1, 2}, 1.0f, 2, "100%"},     // rounded up to the total: the last positive entry
        {{1, 1, 0}, 1.0f, 1, "100%"},     // ... skipping zero weights at the end
        {{0, 1}, 0.0f, 1, "0%"},          // a zero weight first is never drawn
        {{0, 0, 3, 0}, 0.0f, 2, "0%"},
    };
    for (const Case& c : cases) {
        Make(c.weights);
        // Must follow Make, since the values belong to the table just created. With weights 1, 1,
        // 2 the value 0.25 gives point 1, which ends entry 0 and starts entry 1; the range start
        // is included and its end is not.
        Values({c.value});
        EXPECT_EQ(table->DropItem(), c.expected) << c.value;
        EXPECT_EQ(table->LastDropPercent(), c.percent) << c.value;
        EXPECT_EQ(table->LastDroppedId(), c.expected);
    }
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0) << logs.Dump();
}

TEST_F(LootDropTableTest, NoPositiveWeightAnswersNoneWithAWarning) {
    for (std::vector<float> weights : {std::vector<float>{}, std::vector<float>{0, 0, 0}}) {
        Make(weights);
        // Cleared after the table is built, so the two warnings counted below come from DropItem
        // and PickLootDropItem, one each.
        logs.Clear();
        EXPECT_EQ(table->DropItem(), -1);
        EXPECT_EQ(table->LastDroppedId(), -1);
        EXPECT_EQ(table->Table().PickLootDropItem(), nullptr);
        EXPECT_EQ(logs.Count(LogType::Warning, kLootNothingToPickLog), 2) << logs.Dump();
        for (const LootDropItem& item : table->Table().lootDropItems) EXPECT_EQ(item.ProbabilityPercent, 0.0f);
    }
    // The table here is the last one from the loop, with three zero weights. They tie, and the
    // first entry wins.
    EXPECT_EQ(table->GetMaxDrop(), 0) << "zero weights still have a heaviest entry";
    Make({});
    EXPECT_EQ(table->GetMinDrop(), -1);
    EXPECT_EQ(table->GetMaxDrop(), -1);
    EXPECT_EQ(table->DropMaxDropItem(), -1);
}

TEST_F(LootDropTableTest, NegativeWeightAfterAValidationGetsAnEmptyRangeInPlace) {
    Make({1, 2, 3});
    // The ranges were 0 to 1, 1 to 3 and 3 to 6. Once -4 is reset to 0 the total is 1 + 0 + 3 = 4,
    // and entry 2 moves down to start at 1.
    table->Table().lootDropItems[1].probabilityWeight = -4;
    table->RecalculateWeights();
    EXPECT_TRUE(logs.Has(LogType::Log, kLootNegativeWeightLog));
    EXPECT_EQ(At(1).probabilityWeight, 0.0f);
    EXPECT_FLOAT_EQ(At(1).ProbabilityRangeFrom, 1.0f);
    EXPECT_FLOAT_EQ(At(1).ProbabilityRangeTo, 1.0f) << "not the stale (1, 3)";
    EXPECT_FLOAT_EQ(At(2).ProbabilityRangeFrom, 1.0f);
    EXPECT_FLOAT_EQ(table->Table().TotalWeight(), 4.0f);
    Values({0.25f});  // point 1: entry 2's start, not the reset entry
    EXPECT_EQ(table->DropItem(), 2);
}

TEST_F(LootDropTableTest, OnceOnlyDrawsNeverRepeatAndStopWhenUsedUp) {
    Make({1, 5, 2, 0});
    std::set<int> seen;
    // A draw takes its entry out of play, so insert must report a new id three times. Three is the
    // limit: the entry with weight 0 cannot be drawn.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(seen.insert(table->DropItem()).second);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    logs.Clear();
    EXPECT_EQ(table->DropItem(), -1) << "used up: none, not the first entry";
    EXPECT_TRUE(logs.Has(LogType::Warning, kLootNothingToPickLog));
    table->RecalculateWeights();
    EXPECT_FLOAT_EQ(At(1).probabilityWeight, 5.0f) << "weights come back";
    EXPECT_FLOAT_EQ(table->Table().TotalWeight(), 8.0f);
}

TEST_F(LootDropTableTest, EntriesAddedAfterAClearNeverTakeCachedWeights) {
    // Entry 0 is drawn so that its weight is cached before the clear. If the cached 3 went to the
    // new entry 0, the total would be 3 + 1 = 4 instead of 8.
    Make({3, 4});
    Values({0.0f});
    ASSERT_EQ(table->DropItem(), 0);
    table->ClearDropTable();  // the cache keeps entry 0's weight 3
    table->AddLootItem(10, 7);
    table->AddLootItem(11, 1);
    table->RecalculateWeights();
    EXPECT_FLOAT_EQ(At(0).probabilityWeight, 7.0f);
    EXPECT_FLOAT_EQ(table->Table().TotalWeight(), 8.0f);
}

TEST_F(LootDropTableTest, DropMaxDropItemStaysOutWhileDrawnEntriesComeBack) {
    table = Engine::GameObject::Create("Loot")->AddComponent<LootDropTable>();
    table->AddLootItem(7, 5);
    table->AddLootItem(8, 5);  // ties: the earlier wins
    table->AddLootItem(7, 1);  // carries the heaviest id: out of play too
    table->AddLootItem(9, 2);
    table->RecalculateWeights();
    EXPECT_EQ(table->GetMaxDrop(), 7);
    // The lightest entry is the one with weight 1, and it carries id 7 as well, so minimum and
    // maximum give the same id.
    EXPECT_EQ(table->GetMinDrop(), 7);
    EXPECT_EQ(table->DropMaxDropItem(), 7);
    EXPECT_EQ(table->LastDroppedId(), 7);
    EXPECT_EQ(At(0).probabilityWeight, 0.0f);
    EXPECT_EQ(At(2).probabilityWeight, 0.0f);
    // Point 0 would belong to entry 0, but both entries with id 7 now weigh nothing, so the draw
    // moves on to id 8.
    Values({0.0f});
    EXPECT_EQ(table->DropItem(), 8);
    table->RecalculateWeights();
    EXPECT_FLOAT_EQ(At(1).probabilityWeight, 5.0f) << "taken by DropItem: back";
    EXPECT_EQ(At(0).probabilityWeight, 0.0f) << "taken by DropMaxDropItem: stays out";
    // Ids 8 and 9 are in play again, 5 + 2 = 7; the 5 and the 1 of id 7 no longer count.
    EXPECT_FLOAT_EQ(table->Table().TotalWeight(), 7.0f);
}

TEST_F(LootDropTableTest, SetupSeedRepeatsItsSequence) {
    auto draw = [&](int seed) {
        Make({1, 1, 1, 1, 1, 1, 1, 1});
        // Seeding follows Make because each call draws from a new table. Eight draws from eight
        // equal entries use up the table, so the result is a permutation of the ids, not a list
        // with repeats.
        table->SetupSeed(seed);
        std::vector<int> ids;
        for (int i = 0; i < 8; ++i) ids.push_back(table->DropItem());
        return ids;
    };
    const std::vector<int> first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
    EXPECT_TRUE(logs.Has(LogType::Log, "LootDropTable setup new seed42"));
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 8u);
}

TEST_F(LootDropTableTest, UnseededTablesFollowTheEngineRandomSource) {
    auto run = [&] {
        // The engine source is reset before the table exists, so both runs match whether the table
        // reads it when it is created or when it draws.
        Engine::Random::InitState(7);
        Make({1, 1, 1, 1, 1, 1});
        std::vector<int> ids;
        for (int i = 0; i < 6; ++i) ids.push_back(table->DropItem());
        return ids;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
