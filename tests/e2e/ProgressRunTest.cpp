// Runs of the game program stopped where a phone stops it: killed (SIGKILL, no cleanup) or quit
// in mid-level, on the level-complete screen, after a reinstall. What the player saw happen is
// there at the next start, once.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

/// The line of the run's report that starts with `head`, without its newline; "" when none.
std::string Line(const std::string& output, const std::string& head) {
    const size_t at = output.find(head);
    if (at == std::string::npos) return "";
    return output.substr(at, output.find('\n', at) - at);
}

/// The soft-coin balance the wallet line of a start shows; -1 when there is none.
int CoinsShown(const std::string& output) {
    std::smatch m;
    const std::string wallet = Line(output, "wallet: ");
    return std::regex_search(wallet, m, std::regex("Coins (\\d+)")) ? std::stoi(m[1]) : -1;
}

TEST(ProgressRunTest, AKeyPickedUpBeforeAStopIsKeptAndItsLevelDropsNoOther) {
    const DataFolder dir("progress-key");
    // Level 1 drops its key in the first seconds; the run ends before the level is won.
    const GameRun stopped = RunGame(dir.path(), "--levels 1 --seed 7 --seconds 40");
    ASSERT_NE(stopped.output.find("tavrick-game: 0 of 1 levels won"), std::string::npos) << stopped.output;
    for (int start = 0; start < 2; ++start) {
        const GameRun again = RunGame(dir.path(), "--levels 1 --seed 7");
        EXPECT_EQ(again.exitCode, 0) << again.output;
        // The key of level 1, neither lost nor dropped a second time by its replay.
        EXPECT_EQ(Line(again.output, "chest room: "), "chest room: 1/3 keys, closed") << again.output;
    }
}

TEST(ProgressRunTest, AKillOnTheLevelCompleteScreenPaysItsRewardAtTheNextStartOnce) {
    const DataFolder dir("progress-screen");
    // Killed on level 1's level-complete screen before its Claim, after the visits on the main
    // screen before the level (the hourly bonus of 100 and the shop's 150 free coins).
    const GameRun killed = RunGame(dir.path(), "--levels 1 --seed 7 --kill-at 65");
    // The shell that ran it reports a death by SIGKILL as 128 + 9.
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
    ASSERT_EQ(LevelLines(killed.output), "") << "not left yet: " << killed.output;
    ASSERT_NE(killed.output.find("shop: free coins +150 Coins"), std::string::npos) << killed.output;
    // The start after the kill shows the screen again and pays its 50 coins once.
    const GameRun first = RunGame(dir.path(), "--frames 1800");
    EXPECT_NE(first.output.find("levels: shown level 2"), std::string::npos) << first.output;
    EXPECT_NE(LevelLines(first.output).find("level 1 Main/0: won in "), std::string::npos) << first.output;
    EXPECT_NE(LevelLines(first.output).find(", coins +50 (balance 300)\n"), std::string::npos) << first.output;
    // What that start's visits spent (a skin the balance now affords) is all that moves it on.
    int spent = 0;
    const std::regex bought(R"(shop: bought skin \w+ for (\d+) coins)");
    for (std::sregex_iterator it(first.output.begin(), first.output.end(), bought), end; it != end; ++it)
        spent += std::stoi((*it)[1]);
    const GameRun second = RunGame(dir.path(), "--frames 900");
    EXPECT_EQ(LevelLines(second.output), "") << "paid once, at the start after the kill: " << second.output;
    EXPECT_EQ(CoinsShown(second.output), 300 - spent) << "paid once, at the start after the kill: " << second.output;
    EXPECT_NE(second.output.find("week 1 day 1"), std::string::npos) << "the day moved with the level: " << second.output;
}

TEST(ProgressRunTest, LevelsPlayedOneStartEachEqualOneRunOfThemAll) {
    const DataFolder whole("progress-whole");
    const DataFolder quit("progress-quit");
    const GameRun run = RunGame(whole.path(), "--levels 3 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string lines;
    for (int start = 0; start < 3; ++start) {
        const GameRun one = RunGame(quit.path(), "--levels 1 --seed 3");
        ASSERT_EQ(one.exitCode, 0) << one.output;
        lines += LevelLines(one.output);
    }
    // Each level is the one the unbroken run played, with the same coins (the play time may
    // differ: a level whose scene has run longer settles differently), and what the three starts
    // saved is what the one run saved.
    const std::regex time(" in [0-9.]+ s");
    EXPECT_EQ(std::regex_replace(lines, time, ""), std::regex_replace(LevelLines(run.output), time, ""));
    const GameRun a = RunGame(whole.path(), "--frames 900");
    const GameRun b = RunGame(quit.path(), "--frames 900");
    for (const char* head : {"wallet: ", "levels: shown level", "chest room: ", "meta room: ", "items: "})
        EXPECT_EQ(Line(b.output, head), Line(a.output, head)) << head;
}

TEST(ProgressRunTest, AReinstallRestoresTheProgressFromTheCloudCopy) {
    const DataFolder dir("progress-reinstall");
    const GameRun played = RunGame(dir.path(), "--levels 4 --seed 3");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const GameRun before = RunGame(dir.path(), "--frames 900");
    ASSERT_NE(CoinsShown(before.output), 0) << before.output;

    // A reinstall: only the cloud copy is left.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename() != "PlayGames") std::filesystem::remove_all(entry.path());
    const GameRun after = RunGame(dir.path(), "--frames 900");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    for (const char* head : {"wallet: ", "levels: shown level", "chest room: ", "meta room: ", "items: "})
        EXPECT_EQ(Line(after.output, head), Line(before.output, head)) << head << "\n" << after.output;
    EXPECT_NE(Line(after.output, "wallet: ").find("(from save)"), std::string::npos) << after.output;
    // And the cloud copy still holds the progress: nothing wrote a new player over it.
    const GameRun again = RunGame(dir.path(), "--frames 900");
    EXPECT_EQ(Line(again.output, "wallet: "), Line(before.output, "wallet: ")) << again.output;
}

}  // namespace
