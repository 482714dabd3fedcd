// Runs of the game program that play the overload level: the level order comes from game data
// an earlier run kept (the backend of this run cannot be reached, so the kept values stand), so
// the run reaches the overload at once and in fixed steps.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(OverloadRunTest, TheScriptedPlayerWinsOverloadSublevelsInARow) {
    const DataFolder dir("overload-all");
    KeepLevelOrder(dir, R"([{"_levelType":"Overload","_subLevelsOrder":"0,1,2,3,4"}])");
    // The first stops each truck in time; in the second the last truck must take the rest.
    const GameRun run = RunGame(dir.path(), "--levels 2 --fixed-step 0.0166667", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (int i = 0; i < 2; ++i) {
        const std::string line =
            "level " + std::to_string(i + 1) + " Overload/" + std::to_string(i) + ": won in ";
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find(": failed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels: 2 won, 0 failed; "), std::string::npos) << run.output;
    // An unreachable backend holds the saves back for its first tries only: the progress is written.
    const nlohmann::json save = ReadJson(dir / "save.json");
    ASSERT_FALSE(save.is_discarded()) << ReadFile(dir / "save.json");
    EXPECT_TRUE(save.contains("levelsData")) << save.dump();
}

TEST(OverloadRunTest, APurposeBurstFailsTheFirstAttemptAndTheRestartIsWon) {
    const DataFolder dir("overload-lose");
    KeepLevelOrder(dir, R"([{"_levelType":"Overload","_subLevelsOrder":"0,1,2,3,4"}])");
    const GameRun run =
        RunGame(dir.path(), "--levels 1 --lose-every 1 --fixed-step 0.0166667", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const size_t lost = run.output.find("level 1 Overload/0: failed (overfilled) in ");
    const size_t won = run.output.find("level 1 Overload/0: won in ");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
}

}  // namespace
