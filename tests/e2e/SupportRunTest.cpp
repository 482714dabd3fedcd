// Runs the game program with the version check met and held, and with the development log.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& dataDir, const std::string& options) {
    std::string command =
        std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' " + options + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SupportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-support-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(SupportRunTest, AnUpToDateReleaseRunReportsTheGateAndTheLogs) {
    GameRun run = RunGame(dir.string(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("version gate: app 1.0.0, minimum 1.0.0, released 1.0.0: up to date\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("start-up: game scene loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" dropped), development log off (release build)\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("logs: "), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "DevDebugLogCurrent.txt"));
}

TEST_F(SupportRunTest, AnOldApplicationHoldsStartUpAtTheUpdatePopup) {
    // Beyond the time limits of every earlier chunk.
    GameRun run = RunGame(dir.string(), "--app-version 0.9.0 --frames 900");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(
                  "version gate: app 0.9.0, minimum 1.0.0, released 1.0.0: hard update, start-up held\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("start-up: game scene loaded"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json"));
}

TEST_F(SupportRunTest, ADevelopmentBuildKeepsThePreviousRunsLog) {
    GameRun first = RunGame(dir.string(), "--development-build --frames 200");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("development log on (DevDebugLogCurrent.txt)"), std::string::npos)
        << first.output;
    const std::string firstLog = ReadFile(dir / "DevDebugLogCurrent.txt");
    EXPECT_EQ(firstLog.find("Product Tavrick \ndevice : "), 0u) << firstLog;
    EXPECT_NE(firstLog.find(" Log AuditClientVersionService Load\n"), std::string::npos) << firstLog;

    GameRun second = RunGame(dir.string(), "--development-build --frames 200");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadFile(dir / "DevDebugLogLast.txt"), firstLog);
}

}  // namespace
