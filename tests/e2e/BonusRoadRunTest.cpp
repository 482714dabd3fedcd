// The bonus coin road played by the scripted player through input only: a crash on purpose (into
// a barrier) that takes the run's coins back, the restart, and the win that keeps them.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

// The number in a level line's "bonus coins ..." part ("+14 kept" gives 14, "12 taken back"
// gives 12), or -1.
int BonusCoinsOf(const std::string& lines, const std::string& start, const std::string& how) {
    const size_t at = lines.find(start);
    if (at == std::string::npos) return -1;
    const std::string line = lines.substr(at, lines.find('\n', at) - at);
    std::smatch m;
    return std::regex_search(line, m, std::regex("bonus coins \\+?([0-9]+) " + how)) ? std::stoi(m[1]) : -1;
}

// The shipped order reaches the bonus road only after nine levels, so these runs keep an order
// that starts with it.
TEST(BonusRoadRunTest, TheScriptedPlayerCrashesOnPurposeLosesTheCoinsThenWinsAndKeepsThem) {
    const DataFolder dir("bonus-road");
    KeepLevelOrder(dir, R"([{"_levelType":"Bonus","_subLevelsOrder":"0"},{"_levelType":"Main","_subLevelsOrder":"0"}])");
    const GameRun run = RunGame(dir.path(), "--levels 1 --lose-every 1", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("levels: shown level 1, kind Bonus, sublevel 0"), std::string::npos) << run.output;
    const std::string lines = LevelLines(run.output);
    const size_t lost = lines.find("level 1 Bonus/0: failed (crash) in ");
    const size_t won = lines.find("level 1 Bonus/0: won in ");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
    // The crash took back what the run had collected; the won run keeps its own.
    EXPECT_GE(BonusCoinsOf(lines, "level 1 Bonus/0: failed", "taken back"), 0) << lines;
    EXPECT_GT(BonusCoinsOf(lines, "level 1 Bonus/0: won", "kept"), 0) << lines;
    EXPECT_NE(run.output.find("levels: 1 won, 1 failed; "), std::string::npos) << run.output;
}

}  // namespace
