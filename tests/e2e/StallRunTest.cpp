// A run that stands still ends at once with the screen printed, instead of waiting out its cap.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

// An application below the minimum version holds start-up at the update popup for good: nothing
// a player can press there leads anywhere.
TEST(StallRunTest, ARunHeldOnOneScreenEndsAfterAMinuteWithWhatIsOnIt) {
    const DataFolder dir("stall");
    const GameRun run = RunGame(dir.path(), "--app-version 0.9.0 --levels 1");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    const size_t stalled = run.output.find("tavrick-game: stalled: nothing changed for 60 s of game time");
    ASSERT_NE(stalled, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  top popup: Update\n", stalled), std::string::npos) << run.output;
    // Well before the ten minutes of the levels' cap.
    const size_t ran = run.output.find("tavrick-game: ran ");
    ASSERT_NE(ran, std::string::npos) << run.output;
    const size_t seconds = run.output.find(" frames, ", ran);
    ASSERT_NE(seconds, std::string::npos) << run.output;
    EXPECT_LT(std::stod(run.output.substr(seconds + 9)), 120.0) << run.output;
    EXPECT_NE(run.output.find("tavrick-game: 0 of 1 levels won, stopped before"), std::string::npos)
        << run.output;
}

}  // namespace
