/*
 * Checks that numbers of either sign wrap into 0 to count - 1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/levels/progression/SublevelNumber.h"

namespace {

using Tavrick::Game::Levels::WrapSublevelNumber;

TEST(SublevelNumber, WrapsByATrueModuloAlsoNearTheIntLimits) {
    struct Case {
        int number, count, want;
    };
    // In C++ -6 % 5 is -1, so a true modulo has to yield 4; a count of zero or less gives 0.
    const Case cases[] = {
        {7, 5, 2},  {-6, 5, 4},  {-5, 5, 0},  {INT_MIN, 5, 2}, {INT_MAX, 5, 2},
        {INT_MAX, 3, 1}, {INT_MIN, 3, 1}, {3, 0, 0}, {3, -2, 0}, {0, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapSublevelNumber(c.number, c.count), c.want) << c.number << " of " << c.count;
}

}  // namespace
