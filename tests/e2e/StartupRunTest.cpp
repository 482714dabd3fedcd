// Runs the game program twice on one data folder: the second run must find the first run's save.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

std::string UserInfoRecord(const std::filesystem::path& saveFile) {
    const nlohmann::json doc = ReadJson(saveFile);
    if (doc.is_discarded()) return "<unparsable>";
    return doc["UserInfoServiceLocal"]["UserInfoServiceLocal"].get<std::string>();
}

TEST(StartupRunTest, SecondRunRestoresTheSave) {
    const DataFolder dir("startup");

    GameRun first = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("start-up: chunk 1 loaded"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("start-up: game scene loaded"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("user: session count 0, playing days 1, first launch yes"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("save file: " + (dir / "save.json").string()), std::string::npos)
        << first.output;
    // The built-in table, in the default language of an English device.
    EXPECT_NE(first.output.find("localisation: language en, 174 texts, table built in"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("GameDataService, VibrationTapticService"), std::string::npos) << first.output;
    // The game scene's main level, at its first sublevel.
    EXPECT_NE(first.output.find("levels: shown level 1, kind Main, sublevel 0"), std::string::npos)
        << first.output;
    const std::string firstRecord = UserInfoRecord(dir / "save.json");
    EXPECT_NE(firstRecord.find("%22SessionCount%22%3a0"), std::string::npos) << firstRecord;

    GameRun second = RunGame(dir.path(), "--frames 600");  // a second start shows its start advertisement first
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("user: session count 1, playing days 1, first launch no"), std::string::npos)
        << second.output;
    const std::string secondRecord = UserInfoRecord(dir / "save.json");
    EXPECT_NE(secondRecord.find("%22SessionCount%22%3a1"), std::string::npos) << secondRecord;
    // The install date travelled through the save unchanged.
    auto installOf = [](const std::string& r) { return r.substr(0, r.find("%22PreviousLaunchDate")); };
    EXPECT_EQ(installOf(firstRecord), installOf(secondRecord));
}

}  // namespace
