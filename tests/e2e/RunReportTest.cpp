// What a run of the game program says at its end.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

namespace {

std::string RunGame(const std::string& dataDir, const std::string& extra) {
    const std::string command =
        std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' --frames 120 " + extra + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    pclose(pipe);
    return output;
}

std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-report-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(RunReportTest, OutletsReportSentAndDroppedApartAndNothingIsAliveUnasked) {
    const auto dir = FreshFolder();
    const std::string output = RunGame(dir.string(), "");
    // No metrics endpoint is configured: what that outlet received was dropped, not sent.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        output, match,
        std::regex(R"(analytics: TavrickMetrics\(Clone\) received (\d+) events, sent (\d+), dropped (\d+))")))
        << output;
    EXPECT_EQ(match[2], "0") << output;
    EXPECT_EQ(output.find("alive at exit"), std::string::npos) << output;
    EXPECT_EQ(output.find("left after shutdown"), std::string::npos) << output;

    const std::string dumped = RunGame(dir.string(), "--dump-tree");
    EXPECT_NE(dumped.find("alive at exit: GameObject"), std::string::npos) << dumped;
    EXPECT_EQ(dumped.find("left after shutdown"), std::string::npos) << dumped;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
