// The sorter played by the scripted player through input only: it drags the pieces it sees by
// their colours into rows of one colour until the shelf is sorted, each shipped layout in turn.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(SorterRunTest, TheScriptedPlayerSortsEachShippedLayout) {
    const DataFolder dir("sorter-all");
    KeepLevelOrder(dir, R"([{"_levelType":"Sorter","_subLevelsOrder":"0,1,2,3,4"}])");
    const GameRun run = RunGame(dir.path(), "--levels 5 --seed 3", kUnreachableBackend);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string lines = LevelLines(run.output);
    for (int sublevel = 0; sublevel < 5; ++sublevel) {
        const std::string line =
            "level " + std::to_string(sublevel + 1) + " Sorter/" + std::to_string(sublevel) + ": won in ";
        EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(lines.find("failed"), std::string::npos) << run.output;
}

}  // namespace
