// The main driving level played by the scripted player through input only: a loss on purpose
// (into the traffic), the restart, and the win, from level to level; the same seed gives the
// same report, and a restart finds what the run saved.

#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

// The line at the end of a run: "levels: W won, F failed; saved ..." (empty when missing).
std::string SummaryLine(const std::string& output) {
    const size_t at = output.rfind("\nlevels: ");
    if (at == std::string::npos) return "";
    const size_t end = output.find('\n', at + 1);
    return output.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

// The shipped order: a loss on purpose, the restart and the win; the same seed on a fresh
// folder repeats the run, and a restart of the program finds what the run saved.
TEST(MainLevelRunTest, TheScriptedPlayerLosesOnPurposeThenWinsAndTheSameSeedRepeatsTheRun) {
    const DataFolder first("main-level-1");
    const GameRun run = RunGame(first.path(), "--levels 1 --lose-every 1 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string lines = LevelLines(run.output);
    const size_t lost = lines.find("level 1 Main/0: failed (crash) in ");
    const size_t won = lines.find("level 1 Main/0: won in ");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
    // The first level's reward is in its line: 50 coins, counted from the tap that starts its
    // attempt; the visits on the main screen before it (the shop's free coins, the hourly bonus)
    // have lines of their own.
    EXPECT_NE(run.output.find("shop: free coins +150 Coins\n"), std::string::npos) << run.output;
    EXPECT_NE(lines.find(" s, coins +50 (balance 300)\n", won), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels: 1 won, 1 failed; saved lastLevelId "), std::string::npos) << run.output;

    const DataFolder second("main-level-2");
    const GameRun again = RunGame(second.path(), "--levels 1 --lose-every 1 --seed 7");
    EXPECT_EQ(LevelLines(again.output), lines);

    // A restart takes up where the run stopped: the second level, the coins, the same records.
    // (A second start shows its start advertisement before the game scene.)
    const std::string summary = SummaryLine(run.output);
    ASSERT_NE(summary.find("saved "), std::string::npos) << run.output;
    const GameRun restart = RunGame(first.path(), "--frames 900 --no-autoplay");
    EXPECT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_NE(restart.output.find("levels: shown level 2, kind "), std::string::npos) << restart.output;
    EXPECT_NE(restart.output.find("Coins 300,"), std::string::npos) << restart.output;
    EXPECT_EQ(SummaryLine(restart.output), "levels: 0 won, 0 failed; " + summary.substr(summary.find("saved ")))
        << restart.output;
}


// Five main levels from level to level through the level-complete screen: the cat scene after
// level 2, the meta room the day's promotion opens, a loss on purpose on level 3, the chest
// room the third key opens; a second run with the same seed on a fresh folder alongside.
TEST(MainLevelRunTest, FiveLevelsInARowWithALossOnTheThirdAndTheSameSeedRepeatsTheRun) {
    const std::string options = "--levels 5 --lose-every 3 --seed 7";
    const DataFolder dir("main-level-five");
    const DataFolder twin("main-level-five-twin");
    // Main levels only: the other kinds of the shipped order have runs of their own.
    for (const DataFolder* folder : {&dir, &twin})
        KeepLevelOrder(*folder, R"([{"_levelType":"Main","_subLevelsOrder":"0,1,2,3,4,5,6,7,8,9"}])");
    std::future<GameRun> other = std::async(std::launch::async, [&] { return RunGame(twin.path(), options, kUnreachableBackend); });
    const GameRun run = RunGame(dir.path(), options, kUnreachableBackend);
    const GameRun again = other.get();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string lines = LevelLines(run.output);

    // One line per attempt, in order; a won line carries the coins its level brought (counted
    // from the tap that starts its attempt); the visits on the main screen between levels (the
    // hourly bonus, the shop) have lines of their own.
    const std::regex attempt(R"(level (\d+) Main/(\d+): (won|failed \(crash\)) in \d+\.\d s(, coins \+(\d+) \(balance (\d+)\))?)");
    const std::regex bonus(R"(hourly bonus: \+(\d+) Coins)");
    const std::regex bought(R"(shop: bought skin \w+ for (\d+) coins)");
    const std::regex free(R"(shop: free coins \+(\d+) Coins)");
    std::vector<std::string> results;
    std::istringstream in(run.output);
    int balance = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, bonus) || std::regex_match(line, m, free)) {
            balance += std::stoi(m[1]);
            continue;
        }
        if (std::regex_match(line, m, bought)) {
            balance -= std::stoi(m[1]);
            continue;
        }
        if (!line.starts_with("level ")) continue;
        ASSERT_TRUE(std::regex_match(line, m, attempt)) << line;
        results.push_back(m[1].str() + " " + m[2].str() + " " + m[3].str());
        if (m[3] == "won") {
            ASSERT_TRUE(m[4].matched) << line;
            EXPECT_GT(std::stoi(m[5]), 0) << line;
            EXPECT_EQ(std::stoi(m[6]), balance + std::stoi(m[5])) << line;
            balance = std::stoi(m[6]);
        } else {
            EXPECT_FALSE(m[4].matched) << line;
        }
    }
    EXPECT_EQ(results, (std::vector<std::string>{"1 0 won", "2 1 won", "3 2 failed (crash)", "3 2 won", "4 3 won",
                                                 "5 4 won"}))
        << lines;
    const std::string summary = SummaryLine(run.output);
    EXPECT_EQ(summary.rfind("levels: 5 won, 1 failed; saved lastLevelId ", 0), 0u) << run.output;

    // The same seed on a fresh folder: the same lines, line for line.
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(LevelLines(again.output), lines);
    EXPECT_EQ(SummaryLine(again.output), summary);
}

TEST(MainLevelRunTest, LoseEveryNeedsANumberAboveZero) {
    const DataFolder dir("main-level-options");
    EXPECT_EQ(RunGame(dir.path(), "--lose-every 0").exitCode, 2);
    const GameRun help = RunGame(dir.path(), "--help");
    EXPECT_NE(help.output.find("--lose-every K"), std::string::npos) << help.output;
}

}  // namespace
