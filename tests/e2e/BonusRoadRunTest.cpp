// The bonus coin road played by the scripted player through input only: a crash on purpose (into
// a barrier) that takes the run's coins back, the restart, and the win that keeps them.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"
#include "tests/engine/web/LoopbackServer.h"

namespace {

using namespace TavrickE2E;

std::string LevelLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, out;
    while (std::getline(in, line))
        if (line.starts_with("level ")) out += line + "\n";
    return out;
}

// The coins a level line ends with, or -1.
int CoinsOf(const std::string& lines, const std::string& start) {
    const size_t at = lines.find(start);
    if (at == std::string::npos) return -1;
    const std::string line = lines.substr(at, lines.find('\n', at) - at);
    std::smatch m;
    return std::regex_search(line, m, std::regex("coins (-?[0-9]+)$")) ? std::stoi(m[1]) : -1;
}

// The shipped order reaches the bonus road only after five main levels and the chest room, so the
// backend of these runs hands out an order that starts with it. In real time: the loader's wait
// for the fetch is counted in game seconds, which a fixed-step run would use up before the
// server had a chance to answer.
std::string BonusFirstOrder(const std::string& road) {
    return R"({"game_data":"{\"levels\":[{\"_levelType\":\"Bonus\",\"_subLevelsOrder\":\")" + road +
           R"(\"},{\"_levelType\":\"Main\",\"_subLevelsOrder\":\"0\"}]}"})";
}

TEST(BonusRoadRunTest, TheScriptedPlayerCrashesOnPurposeLosesTheCoinsThenWinsAndKeepsThem) {
    Engine::Testing::LoopbackServer server;
    server.Reply(200, BonusFirstOrder("0"));
    const DataFolder dir("bonus-road");
    const GameRun run = RunGame(dir.path(), "--fixed-step 0 --seconds 240 --levels 1 --lose-every 1",
                                "TAVRICK_REMOTE_CONFIG_URL='" + server.Url("/config") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("levels: shown level 1, kind Bonus, sublevel 0"), std::string::npos) << run.output;
    const std::string lines = LevelLines(run.output);
    const size_t lost = lines.find("level 1: kind Bonus, sublevel 0, lost");
    const size_t won = lines.find("level 1: kind Bonus, sublevel 0, won");
    ASSERT_NE(lost, std::string::npos) << run.output;
    ASSERT_NE(won, std::string::npos) << run.output;
    EXPECT_LT(lost, won);
    // A new player has no coins: the crash took back what the run had collected, and no more;
    // the won run keeps its own.
    EXPECT_EQ(CoinsOf(lines, "level 1: kind Bonus, sublevel 0, lost"), 0) << lines;
    EXPECT_GT(CoinsOf(lines, "level 1: kind Bonus, sublevel 0, won"), 0) << lines;
    EXPECT_NE(run.output.find("tavrick-game: 1 of 1 levels won"), std::string::npos) << run.output;
}

}  // namespace
