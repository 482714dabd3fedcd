/*
 * Checks two sources of numbers: LoopInt, which counts upwards and starts over after its maximum,
 * and UniqueRandomRange, which hands out a whole range in random order before any value returns.
 * LoopInt is built from its lowest and highest value, UniqueRandomRange from a first value and a
 * count. Each read moves them on, so the tests compare sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/gameplay/LoopInt.h"
#include "framework/gameplay/UniqueRandomRange.h"

using Tavrick::Gameplay::LoopInt;
using Tavrick::Gameplay::UniqueRandomRange;

TEST(LoopInt, CyclesThroughTheClosedRange) {
    struct Case {
        int min, max;
        std::vector<int> expected;
    };
    // In the last case 0 is clamped to -3, the top of the range, so the sequence begins there and
    // wraps to -4 at once.
    const Case cases[] = {
        {1, 3, {1, 2, 3, 1, 2, 3, 1}},
        {-2, 2, {0, 1, 2, -2, -1, 0, 1}},  // the counter starts at 0 clamped into the range
        {5, 5, {5, 5, 5}},
        {-4, -3, {-3, -4, -3, -4}},
    };
    for (const auto& c : cases) {
        LoopInt loop(c.min, c.max);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(loop.Value());
        EXPECT_EQ(got, c.expected) << c.min << ".." << c.max;
    }
}

TEST(LoopInt, IsCopiedByValueAndResets) {
    LoopInt a(1, 3);
    EXPECT_EQ(a.Value(), 1);
    // Copied after one read, so both objects stand at 2 and then move on separately.
    LoopInt b = a;
    EXPECT_EQ(b.Value(), 2);
    EXPECT_EQ(b.Value(), 3);
    EXPECT_EQ(a.Value(), 2);
    a.Reset();
    EXPECT_EQ(a.Value(), 1);
}

TEST(UniqueRandomRange, EachRoundHandsOutTheRangeWithoutRepeats) {
    // A repeat where two rounds meet would show only for some orders, hence the many seeds.
    for (int seed = 0; seed < 50; ++seed) {
        UniqueRandomRange range(1, 3);
        range.SetupSeed(seed);
        std::vector<int> firstRound;
        for (int i = 0; i < 3; ++i) firstRound.push_back(range.GetUniqueRandom());
        // Has to be taken before the sort, which would leave 3 at the back whatever was drawn
        // last.
        int previous = firstRound.back();
        std::sort(firstRound.begin(), firstRound.end());
        EXPECT_EQ(firstRound, (std::vector<int>{1, 2, 3})) << "seed " << seed;

        for (int i = 0; i < 300; ++i) {
            const int v = range.GetUniqueRandom();
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 3);
            ASSERT_NE(v, previous) << "seed " << seed << " draw " << i;  // also across refills
            previous = v;
        }
    }
}

TEST(UniqueRandomRange, DegenerateRangesDoNotFail) {
    UniqueRandomRange one(7, 1);
    EXPECT_EQ(one.GetUniqueRandom(), 7);
    EXPECT_EQ(one.GetUniqueRandom(), 7);  // the only value may repeat

    Engine::LogCapture logs;
    UniqueRandomRange empty(4, 0);
    // A count of 0 leaves nothing to draw, so the first value is returned and one error is logged.
    EXPECT_EQ(empty.GetUniqueRandom(), 4);
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 1);
}
