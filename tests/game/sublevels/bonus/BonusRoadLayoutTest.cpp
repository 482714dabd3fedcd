/*
 * Tests road layouts from two sides: small JSON roads go through Sanitize, and the shipped roads
 * are loaded and compared with the level prefab built from them. Sanitize refuses a road whose
 * start, finish or ground is unusable, while a bad coin or barrier is left out with a warning and
 * the road is kept. The hand-made cases start from the same good road and change one thing, so a
 * different result comes from that change.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/sublevels/bonus/BonusLevel.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/bonus/BonusRoadLayout.h"
#include "game/sublevels/bonus/CoinsToCollect.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace {

using Tavrick::Sublevels::BonusRoadLayout;

// Registers nothing itself; the test of the shipped roads does so where it needs them.
class BonusRoadLayoutTest : public SublevelsTest::SublevelsFixture {};

// The good road behind the cases, with two coins and one barrier, from which their expected counts
// follow. Its ground runs from z = -15 to 65 and so carries both the start at 0 and the finish at
// 50.
constexpr const char* kRoad = R"({"start":{"position":{"x":0,"y":0,"z":0}},"finish":{"position":{"x":0,"y":0,"z":50}},
  "ground":{"center":{"x":0,"y":-0.5,"z":25},"size":{"x":20,"y":1,"z":80}},
  "barriers":[{"center":{"x":9,"y":1,"z":25},"size":{"x":1,"y":2,"z":80}}],
  "coins":[{"position":{"x":0,"y":1.3,"z":10},"count":1},{"position":{"x":0,"y":1.3,"z":20},"count":5}]})";

TEST_F(BonusRoadLayoutTest, ARoadWithItsPartsIsKeptWhole) {
    BonusRoadLayout road;
    ASSERT_TRUE(road.FromJsonOverwrite(kRoad));
    EXPECT_TRUE(road.Sanitize("test"));
    EXPECT_EQ(road.barriers.size(), 1u);
    ASSERT_EQ(road.coins.size(), 2u);
    EXPECT_EQ(road.coins[1].count, 5);
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Warning), 0) << logs.Dump();
}

TEST_F(BonusRoadLayoutTest, WhatCannotBeBuiltIsRefusedOrLeftOut) {
    struct Case {
        const char* what;
        // A plain function pointer, which takes the lambdas below because they capture nothing.
        void (*change)(BonusRoadLayout&);
        bool kept;
        // What is left after Sanitize; compared only for a road that is kept, so refused cases
        // just put 0.
        size_t coins, barriers;
        const char* line;
    };
    // A finish half a metre from the start already counts as standing on it. In the last case the
    // list is three coins too long, and its last index, MaxCoins + 2, is the 258 in the message,
    // so MaxCoins is 256.
    const std::vector<Case> cases = {
        {"finish on the start", [](BonusRoadLayout& r) { r.finish.position = {0.5f, 0, 0}; }, false, 0, 0,
         "BonusRoadLayout test: refused: the finish stands on the start"},
        {"start far off", [](BonusRoadLayout& r) { r.start.position.x = 1e6f; }, false, 0, 0,
         "BonusRoadLayout test: refused: the start cannot be built"},
        {"flat ground", [](BonusRoadLayout& r) { r.ground.size.y = 0; }, false, 0, 0,
         "BonusRoadLayout test: refused: the ground cannot be built"},
        {"coin of no value", [](BonusRoadLayout& r) { r.coins[0].count = 0; }, true, 1, 1,
         "BonusRoadLayout test: coin 0 left out"},
        {"coin worth too much", [](BonusRoadLayout& r) { r.coins[1].count = 101; }, true, 1, 1,
         "BonusRoadLayout test: coin 1 left out"},
        {"barrier without volume", [](BonusRoadLayout& r) { r.barriers[0].size.x = -1; }, true, 2, 0,
         "BonusRoadLayout test: barrier 0 left out"},
        {"too many coins", [](BonusRoadLayout& r) { r.coins.resize(BonusRoadLayout::MaxCoins + 3, r.coins[0]); }, true,
         BonusRoadLayout::MaxCoins, 1, "BonusRoadLayout test: coin 258 left out"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning from an earlier one cannot satisfy the check below.
        logs.Clear();
        BonusRoadLayout road;
        ASSERT_TRUE(road.FromJsonOverwrite(kRoad));
        // The change is made after parsing, so it is Sanitize and not the JSON reader that has to
        // catch it.
        c.change(road);
        EXPECT_EQ(road.Sanitize("test"), c.kept) << c.what;
        EXPECT_TRUE(logs.Has(Engine::LogType::Warning, c.line)) << c.what << "\n" << logs.Dump();
        if (!c.kept) continue;
        EXPECT_EQ(road.coins.size(), c.coins) << c.what;
        EXPECT_EQ(road.barriers.size(), c.barriers) << c.what;
    }
}

// The shipped roads: each has its start, its finish well ahead and coins of several counts, and
// the level template holds them all, hidden until driven.
TEST_F(BonusRoadLayoutTest, TheShippedRoadsAreRegisteredWithTheLevelObject) {
    // Has to come before LoadAll and the prefab load, which look for what it registers.
    Tavrick::Sublevels::RegisterBonusLevel();
    std::vector<BonusRoadLayout*> roads = Engine::Resources::LoadAll<BonusRoadLayout>("levels/bonus");
    ASSERT_GE(roads.size(), 2u);
    for (BonusRoadLayout* road : roads) {
        EXPECT_TRUE(road->Sanitize(road->name)) << road->name;
        EXPECT_GT((road->finish.position - road->start.position).magnitude(), 100.0f) << road->name;
        std::set<int> counts;
        for (const auto& coin : road->coins) counts.insert(coin.count);
        EXPECT_GE(counts.size(), 2u) << road->name;
    }
    // Sanitize also returns true when it has left parts out, so only the lack of warnings shows
    // that the shipped roads came through whole.
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Warning), 0) << logs.Dump();

    auto* level = Engine::Instantiate<Tavrick::Sublevels::BonusLevelController>(
        *Engine::Resources::Load<Engine::Prefab>("Sublevels/LevelBonus"));
    ASSERT_NE(level, nullptr);
    // One road for each layout, so none was lost on the way from the layouts to the prefab.
    ASSERT_EQ(level->TotalSubLevels(), static_cast<int>(roads.size()));
    for (auto& road : level->_subLevels) {
        EXPECT_FALSE(road->gameObject()->activeSelf());
        EXPECT_TRUE(road->StartPoint && road->FinishPoint);
        // The roads are still hidden, so true is needed to find their coins.
        EXPECT_GT(road->GetComponentsInChildren<Tavrick::Sublevels::CoinsToCollect>(true).size(), 1u);
    }
    // The fixture for driven runs sets this delay by hand; here the value has to come from the
    // prefab.
    EXPECT_GT(level->StuckDelay, 0);
}

}  // namespace
