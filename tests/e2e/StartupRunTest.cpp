// Runs the game program twice on one data folder: the second run must find the first run's save.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& dataDir, int frames) {
    std::string command = std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' --frames " +
                          std::to_string(frames) + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string UserInfoRecord(const std::string& saveFile) {
    std::ifstream in(saveFile);
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded()) return "<unparsable>";
    return doc["UserInfoServiceLocal"]["UserInfoServiceLocal"].get<std::string>();
}

TEST(StartupRunTest, SecondRunRestoresTheSave) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);

    GameRun first = RunGame(dir.string(), 600);  // a second start shows its start advertisement first
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("start-up: chunk 1 loaded"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("start-up: game scene loaded"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("user: session count 0, playing days 1, first launch yes"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("save file: " + (dir / "save.json").string()), std::string::npos)
        << first.output;
    // The built-in table, in the default language of an English device.
    EXPECT_NE(first.output.find("localisation: language en, 92 texts, table built in"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("GameDataService, VibrationTapticService"), std::string::npos) << first.output;
    // The game scene has no level object yet.
    EXPECT_NE(first.output.find("levels: no level object for Main; nothing to play"), std::string::npos)
        << first.output;
    const std::string firstRecord = UserInfoRecord((dir / "save.json").string());
    EXPECT_NE(firstRecord.find("%22SessionCount%22%3a0"), std::string::npos) << firstRecord;

    GameRun second = RunGame(dir.string(), 600);  // a second start shows its start advertisement first
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("user: session count 1, playing days 1, first launch no"), std::string::npos)
        << second.output;
    const std::string secondRecord = UserInfoRecord((dir / "save.json").string());
    EXPECT_NE(secondRecord.find("%22SessionCount%22%3a1"), std::string::npos) << secondRecord;
    // The install date travelled through the save unchanged.
    auto installOf = [](const std::string& r) { return r.substr(0, r.find("%22PreviousLaunchDate")); };
    EXPECT_EQ(installOf(firstRecord), installOf(secondRecord));

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
