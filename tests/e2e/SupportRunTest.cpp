// Runs the game program with the version check met and held, and with the development log.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

class SupportRunTest : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture object per test, so this member is made anew for each
    // one, while the two runs inside the log test share it.
    const DataFolder dir{"support"};
};

TEST_F(SupportRunTest, AnUpToDateReleaseRunReportsTheGateAndTheLogs) {
    GameRun run = RunGame(dir.path(), "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The app version equals the minimum here, and 1.0.0 against 1.0.0 counts as up to date: the
    // gate holds versions below the minimum, not at it.
    EXPECT_NE(run.output.find("version gate: app 1.0.0, minimum 1.0.0, released 1.0.0: up to date\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("start-up: game scene loaded"), std::string::npos) << run.output;
    // The text starts at " dropped" so that the counts printed before it may vary between runs.
    EXPECT_NE(run.output.find(" dropped), development log off (release build)\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("logs: "), std::string::npos) << run.output;
    // The printed line alone would not show that nothing was written, so the folder is checked as
    // well.
    EXPECT_FALSE(std::filesystem::exists(dir / "DevDebugLogCurrent.txt"));
}

TEST_F(SupportRunTest, AnOldApplicationHoldsStartUpAtTheUpdatePopup) {
    // Beyond the time limits of every earlier chunk.
    GameRun run = RunGame(dir.path(), "--app-version 0.9.0 --frames 900");
    // Being held is an orderly outcome: the program still ends with exit code 0.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(
                  "version gate: app 0.9.0, minimum 1.0.0, released 1.0.0: hard update, start-up held\n"),
              std::string::npos)
        << run.output;
    // This absence proves something because the run is long: with too few frames the scene could
    // be missing merely for lack of time.
    EXPECT_EQ(run.output.find("start-up: game scene loaded"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json"));
}

TEST_F(SupportRunTest, ADevelopmentBuildKeepsThePreviousRunsLog) {
    GameRun first = RunGame(dir.path(), "--development-build --frames 200");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("development log on (DevDebugLogCurrent.txt)"), std::string::npos)
        << first.output;
    // Read before the second run, which logs under the same file name.
    const std::string firstLog = ReadFile(dir / "DevDebugLogCurrent.txt");
    // Comparing with 0 demands that the header opens the file; a match further down would fail.
    EXPECT_EQ(firstLog.find("Product Tavrick \ndevice : "), 0u) << firstLog;
    EXPECT_NE(firstLog.find(" Log AuditClientVersionService Load\n"), std::string::npos) << firstLog;

    GameRun second = RunGame(dir.path(), "--development-build --frames 200");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The whole text is compared, so the second run must neither cut the earlier log nor add its
    // own lines to it.
    EXPECT_EQ(ReadFile(dir / "DevDebugLogLast.txt"), firstLog);
}

}  // namespace
