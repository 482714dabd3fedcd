// Runs of the game program that play the overload level: the level order comes from game data
// an earlier run kept (the backend of this run cannot be reached, so the kept values stand), so
// the run reaches the overload at once and in fixed steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

const char* kUnreachableBackend = "TAVRICK_REMOTE_CONFIG_URL='http://127.0.0.1:9/config'";

/// Keeps game data with the given level order as an earlier run's activated remote values.
void KeepLevelOrder(const DataFolder& dir, const std::string& levels) {
    nlohmann::json gameData = {{"levels", nlohmann::json::parse(levels)}};
    nlohmann::json activated = {{"game_data", gameData.dump()}};
    std::filesystem::create_directories(dir / "RemoteConfig");
    std::ofstream(dir / "RemoteConfig/activated.json") << activated.dump();
}

TEST(OverloadRunTest, TheScriptedPlayerWinsOverloadSublevelsInARow) {
    const DataFolder dir("overload-all");
    KeepLevelOrder(dir, R"([{"_levelType":"Overload","_subLevelsOrder":"0,1,2,3,4"}])");
    // The first stops each truck in time; in the second the last truck must take the rest.
    const GameRun run = RunGame(dir.path(), "--levels 2 --fixed-step 0.0166667", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (int i = 0; i < 2; ++i) {
        const std::string line =
            "level " + std::to_string(i + 1) + ": kind Overload, sublevel " + std::to_string(i) + ", won";
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("kind Overload, sublevel 0, lost"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tavrick-game: 2 of 2 levels won"), std::string::npos) << run.output;
}

TEST(OverloadRunTest, APurposeBurstFailsTheFirstAttemptAndTheRestartIsWon) {
    const DataFolder dir("overload-lose");
    KeepLevelOrder(dir, R"([{"_levelType":"Overload","_subLevelsOrder":"0,1,2,3,4"}])");
    const GameRun run =
        RunGame(dir.path(), "--levels 1 --lose-every 1 --fixed-step 0.0166667", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const size_t lost = run.output.find("level 1: kind Overload, sublevel 0, lost");
    const size_t won = run.output.find("level 1: kind Overload, sublevel 0, won");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
}

}  // namespace
