// Runs of the game program around its levels: the game data taken from a remote-configuration
// backend named by the environment, and the runner's level options.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"
#include "tests/engine/web/LoopbackServer.h"

namespace {

using namespace TavrickE2E;

TEST(LevelsRunTest, TheGameDataComesFromTheBackendTheEnvironmentNames) {
    Engine::Testing::LoopbackServer server;
    // The level order of this backend starts with a sorter level.
    server.Reply(200, R"({"game_data":"{\"levels\":[{\"_levelType\":\"Sorter\",\"_subLevelsOrder\":\"0,1\"},)"
                      R"({\"_levelType\":\"Main\",\"_subLevelsOrder\":\"0\"}]}"})");
    const DataFolder dir("levels-remote");
    // In real time: the loader's wait for the fetch is counted in game seconds, which a fixed-step
    // run would use up before the server had a chance to answer.
    const GameRun run =
        RunGame(dir.path(), "--fixed-step 0 --seconds 4", "TAVRICK_REMOTE_CONFIG_URL='" + server.Url("/config") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(server.Requests().empty()) << run.output;
    EXPECT_EQ(server.Requests()[0].path, "/config");
    EXPECT_NE(run.output.find("remote config: fetched"), std::string::npos) << run.output;
    // The backend's order, both entries of kinds the scene holds.
    EXPECT_NE(run.output.find("levels: shown level 1, kind Sorter, sublevel 0, week 1 day 0, order of 2 entries (game data)"),
              std::string::npos)
        << run.output;
}

TEST(LevelsRunTest, APlainHttpBackendOffTheMachineIsRefused) {
    const DataFolder dir("levels-refused");
    const GameRun run = RunGame(dir.path(), "--frames 300", "TAVRICK_REMOTE_CONFIG_URL='http://example.com/config'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("FetchUrl refused"), std::string::npos) << run.output;
    // The built-in game data then: the entries of the kinds the game scene holds.
    EXPECT_NE(run.output.find("order of 10 entries (game data)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("remote config: fetched"), std::string::npos) << run.output;
}

TEST(LevelsRunTest, LevelsThatCannotBePlayedEndTheRunUnmet) {
    const DataFolder dir("levels-unmet");
    // Nobody plays.
    const GameRun run = RunGame(dir.path(), "--levels 1 --no-autoplay --frames 600");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("tavrick-game: 0 of 1 levels won, stopped before"), std::string::npos) << run.output;
    EXPECT_EQ(RunGame(dir.path(), "--levels 0").exitCode, 2);
}

}  // namespace
