// The hose yard and the water-bomb yard played by the scripted player through input only. The
// level order comes from a remote-configuration backend of the test's own, so each run starts
// with the yard it is about.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/engine/web/LoopbackServer.h"

namespace {

using namespace TavrickE2E;

// The shipped remote values with the level order replaced by `kinds` (each with sublevels 0..2).
std::string ConfigWithOrder(std::initializer_list<const char*> kinds) {
    const char* assets = std::getenv("TAVRICK_ASSETS_DIR");
    const std::filesystem::path folder = assets && *assets ? assets : "assets";
    nlohmann::json defaults = ReadJson(folder / "RemoteConfig" / "defaults.json");
    if (defaults.is_discarded()) return {};
    nlohmann::json gameData = defaults["game_data"];
    gameData["levels"] = nlohmann::json::array();
    for (const char* kind : kinds) gameData["levels"].push_back({{"_levelType", kind}, {"_subLevelsOrder", "0,1,2"}});
    nlohmann::json answer = defaults;
    // Remote values are texts: the game data travels as JSON inside a string.
    answer["game_data"] = gameData.dump();
    return answer.dump();
}

struct Served {
    Engine::Testing::LoopbackServer server;
    explicit Served(std::initializer_list<const char*> kinds) { server.Reply(200, ConfigWithOrder(kinds)); }
    std::string Environment() const { return "TAVRICK_REMOTE_CONFIG_URL='" + server.Url("/config") + "'"; }
};

std::string LevelLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, out;
    while (std::getline(in, line))
        if (line.starts_with("level ")) out += line + "\n";
    return out;
}

// Whether the report says level `level` (of `kind`, sublevel `sub`) was won, in either of the
// report's line forms ("level 2: kind Tangle, sublevel 0, won, ..." or "level 2 Tangle/0: won in ...").
bool Won(const std::string& lines, int level, const std::string& kind, int sub) {
    const std::string n = std::to_string(level), s = std::to_string(sub);
    return lines.find("level " + n + ": kind " + kind + ", sublevel " + s + ", won") != std::string::npos ||
           lines.find("level " + n + " " + kind + "/" + s + ": won") != std::string::npos;
}

// The development log's lines that hold one of `marks`, each cut down to the mark it holds.
std::vector<std::string> Marks(const std::filesystem::path& log, const std::vector<std::string>& marks) {
    std::istringstream in(ReadFile(log));
    std::string line;
    std::vector<std::string> out;
    while (std::getline(in, line))
        for (const std::string& mark : marks)
            if (line.find(mark) != std::string::npos) {
                out.push_back(mark);
                break;
            }
    return out;
}

TEST(SublevelsRunTest, TheScriptedPlayerUncrossesTheHosesAndPutsOutTheBins) {
    const Served backend({"Tangle", "Shooting"});
    const DataFolder dir("sublevels-both");
    const GameRun run = RunGame(dir.path(), "--levels 2 --seed 7", backend.Environment());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("remote config: fetched"), std::string::npos) << run.output;
    const std::string lines = LevelLines(run.output);
    EXPECT_TRUE(Won(lines, 1, "Tangle", 0)) << run.output;
    EXPECT_TRUE(Won(lines, 2, "Shooting", 0)) << run.output;
    EXPECT_EQ(lines.find("lost"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("failed"), std::string::npos) << lines;
}

// Every level's first attempt lost on purpose: the first yard runs out of bombs and is revived
// by the advertisement, the second declines and puts out every bin again.
TEST(SublevelsRunTest, OutOfBombsTheAdvertisementRevivesThenADeclineRelightsTheYard) {
    const Served backend({"Shooting"});
    const DataFolder dir("sublevels-revive");
    const GameRun run =
        RunGame(dir.path(), "--levels 2 --lose-every 1 --seed 7 --development-build", backend.Environment());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("remote config: fetched"), std::string::npos) << run.output;
    const std::string lines = LevelLines(run.output);
    EXPECT_TRUE(Won(lines, 1, "Shooting", 0)) << run.output;
    EXPECT_TRUE(Won(lines, 2, "Shooting", 1)) << run.output;

    const std::string revive = "ChangeUIState REVIVE", advert = "Reward ads complete ShootingContinue",
                      refill = "[ShooterUIManager] ResetBombs()", shooting = "ChangeUIState SHOOTING",
                      out = "[ShooterSublevel] OnTrashBinExplosionHandler()", start = "[LevelShooter] FirstRun()";
    std::vector<std::string> seen = Marks(dir / "DevDebugLogCurrent.txt", {revive, advert, refill, shooting, out, start});
    // The popup came up in both yards (it may report its opening twice); the rest in order.
    EXPECT_GE(std::count(seen.begin(), seen.end(), revive), 2) << run.output;
    std::erase(seen, revive);
    const std::vector<std::string> expected = {
        start, advert, refill, shooting, out, out,        // two bins, put out after the advertisement
        start, refill, shooting, out,      out, out,      // three bins, all burning after the decline
    };
    EXPECT_EQ(seen, expected) << ReadFile(dir / "DevDebugLogCurrent.txt").size();
}

}  // namespace
