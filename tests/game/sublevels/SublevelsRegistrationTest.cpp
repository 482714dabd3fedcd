/*
 * Builds the registered tangle and shooter level prefabs and walks through each shipped yard by
 * index, then feeds hand-written JSON to the layout classes to see what Sanitize drops. The yards
 * are built by SetSubLevel and FirstRun, and a Step passes before anything in them is read. In the
 * tangle tests Deactivate and a further Step come before the next index, because one level object
 * serves all of them. Presses go straight to the yard's controller, so no touch or camera ray
 * takes part.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/SublevelsRegistration.h"
#include "game/sublevels/shooter/LevelShooter.h"
#include "game/sublevels/shooter/LevelShooterController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"
#include "game/sublevels/tangle/FireHydrant.h"
#include "game/sublevels/tangle/LevelTangle.h"
#include "game/sublevels/tangle/RopeDragger.h"
#include "game/sublevels/tangle/LevelTangleController.h"
#include "game/sublevels/tangle/RopeController.h"
#include "game/sublevels/tangle/SimpleCameraController.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace {

using namespace Tavrick::Sublevels;

class SublevelsRegistrationTest : public SublevelsTest::SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        // Runs after the base SetUp, so registration starts from the freshly reset constants and
        // rope settings and not from what the previous test left.
        RegisterSublevels();
    }
};

TEST_F(SublevelsRegistrationTest, ShippedTangleYardsHoldTwoToFourCrossedHoses) {
    auto* level = Engine::Instantiate<LevelTangle>(*Engine::Resources::Load<Engine::Prefab>("Sublevels/LevelTangle"));
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->TotalSubLevels(), 3);
    level->Open();
    level->Open();  // the camera is made once per level object
    Step();
    // The argument true takes in inactive objects, so a second camera would be counted even if it
    // were hidden.
    EXPECT_EQ(Engine::FindObjectsOfType<SimpleCameraController>(true).size(), 1u);
    for (int i = 0; i < level->TotalSubLevels(); ++i) {
        level->SetSubLevel(i);
        level->FirstRun();
        Step();
        LevelTangleController* yard = level->LevelInstance();
        ASSERT_NE(yard, nullptr) << i;
        // Instantiate adds "(Clone)" to the prefab's name, so the name proves that index i gave a
        // copy of prefab i and not a neighbour.
        EXPECT_EQ(yard->gameObject()->name, "SubLevel_" + std::to_string(i) + "(Clone)");
        EXPECT_GE(yard->_ropes.size(), 2u) << i;
        EXPECT_LE(yard->_ropes.size(), 4u) << i;
        EXPECT_GT(yard->_fireHydrants.size(), yard->_ropes.size()) << i;  // a free hydrant to move to
        EXPECT_EQ(yard->fireFighters.size(), yard->_ropes.size()) << i;
        for (const auto& rope : yard->_ropes) EXPECT_FALSE(rope->_links.empty()) << i;
        level->Deactivate();
        Step();
    }
    level->Close();
}

// Each shipped yard solved as a player would: the crossed hoses touch until every end sits on
// a hydrant that keeps its hose clear of the others, then the level is won.
TEST_F(SublevelsRegistrationTest, ShippedTangleYardsAreWonOnceTheHosesAreUncrossed) {
    struct Case {
        int yard;
        // The order matters, as a target must be free when its turn comes. In yard 2 hydrant 2 is
        // the spare: 0>2, 1>0, 2>1 swaps the hoses on 0 and 1 by way of it, then 4>2, 3>4, 2>3
        // does the same for 3 and 4.
        std::vector<std::pair<int, int>> moves;  // hydrant from, hydrant to
    };
    const std::vector<Case> cases = {
        {0, {{0, 1}, {2, 0}}},
        {1, {{1, 3}, {0, 1}, {2, 0}}},
        {2, {{0, 2}, {1, 0}, {2, 1}, {4, 2}, {3, 4}, {2, 3}}},
    };
    auto* level = Engine::Instantiate<LevelTangle>(*Engine::Resources::Load<Engine::Prefab>("Sublevels/LevelTangle"));
    int won = 0;
    auto sub = level->OnLevelComplete().Subscribe([&] { ++won; });
    level->Open();
    for (const Case& c : cases) {
        // One level object and one subscription serve all cases, so the win of the last yard has
        // to be wiped before the next begins.
        won = 0;
        level->SetSubLevel(c.yard);
        level->FirstRun();
        Step();
        level->Activate();
        // The hoses get three seconds to fall into place before their contacts are counted.
        StepSeconds(3);
        LevelTangleController* yard = level->LevelInstance();
        int touching = 0;
        // Both hoses of a crossing report it, so a single crossing already gives 2, the least that
        // is accepted below.
        for (const auto& rope : yard->_ropes) touching += rope->IsCollidingRope() ? 1 : 0;
        EXPECT_GE(touching, 2) << c.yard;
        EXPECT_EQ(won, 0) << c.yard;
        for (auto [from, to] : c.moves) {
            FireHydrant* a = yard->_fireHydrants[static_cast<size_t>(from)].Get();
            FireHydrant* b = yard->_fireHydrants[static_cast<size_t>(to)].Get();
            yard->PressHydrant(*a, a->transform()->position());
            // Releasing does not put the hose down: a move is two presses, one on the hydrant it
            // leaves and one on the hydrant it goes to.
            yard->Release();
            StepSeconds(1.2);
            yard->PressHydrant(*b, b->transform()->position());
            // Read before another frame passes, so the second press itself must have made the
            // connection.
            EXPECT_EQ(b->ConnectedType(), yard->_currentDragRope->Type()) << c.yard << " " << from << ">" << to;
            StepSeconds(1.5);
        }
        // Waits at most 60 * 20 = 1200 frames for the win, since the hoses need time to come apart
        // after the last move.
        EXPECT_TRUE(StepUntil([&] { return won == 1; }, 60 * 20)) << c.yard;
        level->Deactivate();
        Step();
    }
}

TEST_F(SublevelsRegistrationTest, ShippedShooterYardsHoldTwoToFiveBins) {
    auto* level = Engine::Instantiate<LevelShooter>(*Engine::Resources::Load<Engine::Prefab>("Sublevels/LevelShooter"));
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->TotalSubLevels(), 3);
    for (int i = 0; i < level->TotalSubLevels(); ++i) {
        level->SetSubLevel(i);
        level->FirstRun();
        Step();
        ShooterSublevel* yard = level->_levelShooterController->currentSublevel.Get();
        ASSERT_NE(yard, nullptr) << i;
        EXPECT_EQ(yard->gameObject()->name, "Yard_" + std::to_string(i) + "(Clone)");
        EXPECT_GE(yard->fireExplosionTriggers.size(), 2u) << i;
        EXPECT_LE(yard->fireExplosionTriggers.size(), 5u) << i;
        EXPECT_EQ(yard->objectsWithAvailableHighlight.size(), yard->fireExplosionTriggers.size()) << i;
    }
}

// Hoses 0 and 5 are the ones that stay. Hose 1 repeats type 1, hose 2 wants the taken hydrant 0,
// hose 3 has type 12, hose 4 names hydrant 7 of three and hose 5 in the list has 5000 segments;
// the last entry, type 5, is good.
TEST_F(SublevelsRegistrationTest, LayoutsDropWhatCannotBeBuilt) {
    TangleLayout tangle;
    ASSERT_TRUE(tangle.FromJsonOverwrite(R"({"hydrants": [{"x": 0}, {"x": 3}, {"x": 1e30}],
        "hoses": [{"type": 1, "hydrant": 0}, {"type": 1, "hydrant": 1}, {"type": 2, "hydrant": 0},
                  {"type": 12, "hydrant": 1}, {"type": 3, "hydrant": 7}, {"type": 4, "hydrant": 1, "segments": 5000},
                  {"type": 5, "hydrant": 1}]})"));
    tangle.Sanitize("test");
    ASSERT_EQ(tangle.hoses.size(), 2u);
    EXPECT_EQ(tangle.hoses[0].type, 1);
    // Hydrant 1 is still free for this hose because the ones dropped before it do not claim their
    // hydrants.
    EXPECT_EQ(tangle.hoses[1].type, 5);
    // A hydrant out of range is moved to the origin and not removed, which keeps the indices used
    // by the hoses valid.
    EXPECT_EQ(tangle.hydrants[2], Engine::Vector3::zero());
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "SublevelLayout test: hose 1 (colour) left out"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "SublevelLayout test: hose 5 (shape) left out"));

    ShooterLayout shooter;
    std::string bins = R"({"bins": [)";
    for (int i = 0; i < 10; ++i) bins += std::string(i ? "," : "") + R"({"x": 1})";
    ASSERT_TRUE(shooter.FromJsonOverwrite(bins + "]}"));
    // Too many bins are cut down to MaxBins and the yard is still accepted, unlike one with no bin
    // left.
    EXPECT_TRUE(shooter.Sanitize("test"));
    EXPECT_EQ(shooter.bins.size(), ShooterLayout::MaxBins);

    // A yard whose bins were all dropped could never be won: it is refused.
    ShooterLayout empty;
    ASSERT_TRUE(empty.FromJsonOverwrite(R"({"bins": [{"x": 1e30}, {"y": 500}]})"));
    EXPECT_FALSE(empty.Sanitize("dropped"));
    EXPECT_TRUE(empty.bins.empty());
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "SublevelLayout dropped: no bin left, the yard is refused"));
    ShooterLayout none;
    // A layout that never had a bin is refused just like one that lost them all.
    EXPECT_FALSE(none.Sanitize("none"));
}

}  // namespace
