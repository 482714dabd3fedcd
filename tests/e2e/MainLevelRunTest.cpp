// The main driving level played by the scripted player through input only: a loss on purpose
// (into the traffic), the restart, and the win; the same seed gives the same report.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

std::string LevelLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, out;
    while (std::getline(in, line))
        if (line.starts_with("level ")) out += line + "\n";
    return out;
}

TEST(MainLevelRunTest, TheScriptedPlayerLosesOnPurposeThenWinsAndTheSameSeedRepeatsTheRun) {
    const DataFolder first("main-level-1");
    const GameRun run = RunGame(first.path(), "--levels 1 --lose-every 1 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string lines = LevelLines(run.output);
    const size_t lost = lines.find("level 1: kind Main, sublevel 0, lost");
    const size_t won = lines.find("level 1: kind Main, sublevel 0, won");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
    EXPECT_NE(run.output.find("tavrick-game: 1 of 1 levels won"), std::string::npos) << run.output;

    const DataFolder second("main-level-2");
    const GameRun again = RunGame(second.path(), "--levels 1 --lose-every 1 --seed 7");
    EXPECT_EQ(LevelLines(again.output), lines);
}

// Level to level through the level-complete screen: the hose yard the shipped order puts second,
// the cat scene after it, the meta room the day's promotion opens, and a loss on purpose on
// level 3.
TEST(MainLevelRunTest, ThreeLevelsInARowWithALossOnTheThird) {
    const DataFolder dir("main-level-three");
    const GameRun run = RunGame(dir.path(), "--levels 3 --lose-every 3 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string lines = LevelLines(run.output);
    for (const char* line : {"level 1: kind Main, sublevel 0, won", "level 2: kind Tangle, sublevel 0, won",
                             "level 3: kind Main, sublevel 1, lost", "level 3: kind Main, sublevel 1, won"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_LT(lines.find("level 3: kind Main, sublevel 1, lost"), lines.find("level 3: kind Main, sublevel 1, won"));
    EXPECT_NE(run.output.find("tavrick-game: 3 of 3 levels won"), std::string::npos) << run.output;
}

TEST(MainLevelRunTest, LoseEveryNeedsANumberAboveZero) {
    const DataFolder dir("main-level-options");
    EXPECT_EQ(RunGame(dir.path(), "--lose-every 0").exitCode, 2);
    const GameRun help = RunGame(dir.path(), "--help");
    EXPECT_NE(help.output.find("--lose-every K"), std::string::npos) << help.output;
}

}  // namespace
