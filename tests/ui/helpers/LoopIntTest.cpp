/*
 * Checks a counter that runs through 0 to n-1 and wraps at both ends. Each step returns the value
 * held before it moves.
 */
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/LoopInt.h"

using namespace UiTest;

namespace {

class LoopIntTest : public UiFixture {};

TEST_F(LoopIntTest, LoopIntCountsRoundAndRemembers) {
    Game::Helpers::LoopInt loop(0, "loop-key");
    EXPECT_EQ(loop.GetNextValue(3), 0);
    EXPECT_EQ(loop.GetNextValue(3), 1);
    EXPECT_EQ(loop.GetNextValue(3), 2);
    EXPECT_EQ(loop.GetNextValue(3), 0);
    Game::Helpers::LoopInt back(0);
    EXPECT_EQ(back.GetPrevValue(3), 0);
    EXPECT_EQ(back.GetCurrentValue(3), 2);
    // Four steps from 0 leave 1 stored under the key, and that beats the initial 0 given here.
    EXPECT_EQ(Game::Helpers::LoopInt(0, "loop-key").GetCurrentValue(3), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("loop-key"), 1);
}

}  // namespace
