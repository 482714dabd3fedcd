// Runs the game program twice on one data folder: the second start shows the start
// advertisement, and the loader holds the game scene until it has closed.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

namespace {

std::string RunGame(const std::string& dataDir) {
    const std::string command = std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' --frames 600 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    pclose(pipe);
    return output;
}

double SecondsAfter(const std::string& output, const std::string& prefix) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(prefix + "([0-9.]+) s"))) return -1;
    return std::stod(match[1].str());
}

TEST(AdsRunTest, ASecondStartShowsTheStartAdvertisementBeforeTheGameScene) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-ads-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);

    const std::string first = RunGame(dir.string());
    EXPECT_NE(first.find("start-up: app-open at start: not this session"), std::string::npos) << first;
    EXPECT_NE(first.find("ads: network Applovin, initialised at "), std::string::npos) << first;
    EXPECT_NE(first.find("shown: 0 rewarded, 0 interstitial, 0 app-open; no-ads off"), std::string::npos) << first;
    EXPECT_EQ(first.find("not registered Tavrick.Ads.IAdsManager"), std::string::npos) << first;

    const std::string second = RunGame(dir.string());
    const double shownAt = SecondsAfter(second, "start-up: app-open at start: shown \\(Loading\\) at ");
    const double sceneAt = SecondsAfter(second, "start-up: game scene loaded at ");
    ASSERT_GT(shownAt, 0) << second;
    EXPECT_GT(sceneAt, shownAt + 3.0) << "the game scene waits while the advertisement is on screen\n" << second;
    EXPECT_NE(second.find("shown: 0 rewarded, 0 interstitial, 1 app-open"), std::string::npos) << second;

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
