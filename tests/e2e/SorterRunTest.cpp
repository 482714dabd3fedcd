// The sorter played by the scripted player through input only: it drags the pieces it sees by
// their colours into rows of one colour until the shelf is sorted.

#include <gtest/gtest.h>

#include <fstream>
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

// A player whose progress stands at the shipped order's sorter entry (the third of the kinds
// the game scene holds) on its sublevel `sublevel`.
void SeedAtSorter(const DataFolder& dir, int sublevel) {
    const std::string record = R"({"subLevelIndex":0,"levelTypeOrderIndex":2,"subLevels":[{"levelType":2,"subLevelIndex":)" +
                               std::to_string(sublevel) + "}]}";
    nlohmann::json doc;
    doc["sublevel-index-leveldata"]["sublevel-index-leveldata"] = record;
    std::ofstream(dir / "save.json") << doc.dump();
}

TEST(SorterRunTest, TheScriptedPlayerSortsEachShippedLayout) {
    for (int sublevel = 0; sublevel < 5; ++sublevel) {
        const DataFolder dir("sorter-" + std::to_string(sublevel));
        SeedAtSorter(dir, sublevel);
        const GameRun run = RunGame(dir.path(), "--levels 1 --seed 3");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string lines = LevelLines(run.output);
        EXPECT_NE(lines.find("level 1: kind Sorter, sublevel " + std::to_string(sublevel) + ", won"), std::string::npos)
            << run.output;
        EXPECT_EQ(lines.find("lost"), std::string::npos) << run.output;
    }
}

}  // namespace
