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

// A level order of `kinds`, each with sublevels 0..2, as the game data's "levels" list.
std::string OrderOf(std::initializer_list<const char*> kinds) {
    nlohmann::json levels = nlohmann::json::array();
    for (const char* kind : kinds) levels.push_back({{"_levelType", kind}, {"_subLevelsOrder", "0,1,2"}});
    return levels.dump();
}

// The shipped remote values with the level order replaced by `kinds`.
std::string ConfigWithOrder(std::initializer_list<const char*> kinds) {
    const char* assets = std::getenv("TAVRICK_ASSETS_DIR");
    const std::filesystem::path folder = assets && *assets ? assets : "assets";
    nlohmann::json defaults = ReadJson(folder / "RemoteConfig" / "defaults.json");
    if (defaults.is_discarded()) return {};
    nlohmann::json gameData = defaults["game_data"];
    gameData["levels"] = nlohmann::json::parse(OrderOf(kinds));
    nlohmann::json answer = defaults;
    // Remote values are texts: the game data travels as JSON inside a string.
    answer["game_data"] = gameData.dump();
    return answer.dump();
}

// The backend serves the order, and the folder keeps it from an earlier run as well: whether the
// fetch answers within the loader's wait (counted in game time) or after it, the run plays it.
struct Served {
    Engine::Testing::LoopbackServer server;
    Served(const DataFolder& dir, std::initializer_list<const char*> kinds) {
        server.Reply(200, ConfigWithOrder(kinds));
        KeepLevelOrder(dir, OrderOf(kinds));
    }
    std::string Environment() const { return "TAVRICK_REMOTE_CONFIG_URL='" + server.Url("/config") + "'"; }
};

// Whether the report says level `level` (of `kind`, sublevel `sub`) was won: "level 2 Tangle/0: won in ...".
bool Won(const std::string& lines, int level, const std::string& kind, int sub) {
    const std::string n = std::to_string(level), s = std::to_string(sub);
    return lines.find("level " + n + " " + kind + "/" + s + ": won in ") != std::string::npos;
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
    const DataFolder dir("sublevels-both");
    const Served backend(dir, {"Tangle", "Shooting"});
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
    const DataFolder dir("sublevels-revive");
    const Served backend(dir, {"Shooting"});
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
    // The run stops once the second level's reward screen is left; the next yard may have begun.
    if (!seen.empty() && seen.back() == start) seen.pop_back();
    const std::vector<std::string> expected = {
        start, advert, refill, shooting, out, out,        // two bins, put out after the advertisement
        start, refill, shooting, out,      out, out,      // three bins, all burning after the decline
    };
    EXPECT_EQ(seen, expected) << ReadFile(dir / "DevDebugLogCurrent.txt").size();
}

}  // namespace
