// Themes across runs of the game program: a fresh data folder shows the default themes and the
// shops' configurations, and a save holding the older list of unlocked themes is written back in
// the record form.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

// GoogleTest builds a new fixture object for each test, so the data folder object is constructed
// anew for each one as well.
class SkinsRunTest : public ::testing::Test {
protected:
    const DataFolder dir{"skins"};
};

TEST_F(SkinsRunTest, AFreshPlayerSeesTheDefaultThemesAndTheShops) {
    GameRun run = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("themes: group 0 window_classic, group 1 coins_gold"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("skins shop: 4 entries"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("shop: 3 categories"), std::string::npos) << run.output;
    const size_t loaded = run.output.find("start-up: services loaded:");
    ASSERT_NE(loaded, std::string::npos) << run.output;
    // Cuts out the single report line, from its start to the next line break, so the service names
    // below cannot be matched elsewhere in the output.
    const std::string line = run.output.substr(loaded, run.output.find('\n', loaded) - loaded);
    // Matching the names as one string also checks their order and that no other service loads
    // between them.
    EXPECT_NE(line.find("SkinsManager, SkinsShopService, SkinsProgressUnlocker, ShopService"), std::string::npos) << line;
}

TEST_F(SkinsRunTest, TheOlderUnlockedListIsWrittenBackAsARecord) {
    // The temporary stream is closed at the end of this statement, so the save is complete on disk
    // before the game starts.
    std::ofstream(dir / "save.json") << R"({"theme_manager": {"unlocked_themes": ["window_night"]}})";
    GameRun run = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json doc = ReadJson(dir / "save.json");
    ASSERT_TRUE(doc.contains("theme_manager")) << doc.dump();
    const nlohmann::json& member = doc["theme_manager"];
    EXPECT_FALSE(member.contains("unlocked_themes")) << member.dump();
    // The record sits under a key with the same name as the member around it, and as text, not as
    // a JSON object.
    ASSERT_TRUE(member.contains("theme_manager") && member["theme_manager"].is_string()) << member.dump();
    const std::string text = member["theme_manager"].get<std::string>();
    // Searched as plain text: URL escaping leaves letters and underscores as they are, so both
    // words can be found without decoding the record.
    EXPECT_NE(text.find("Groups"), std::string::npos) << text;
    EXPECT_NE(text.find("window_night"), std::string::npos) << text;
}

}  // namespace
