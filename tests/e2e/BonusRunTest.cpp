// Runs the game program on a fresh data folder: the timed and progress rewards come up with the
// wallet, report their state and write their save members.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string RunGame(const std::string& dataDir, int& exitCode) {
    const std::string command =
        std::string(TAVRICK_GAME_PATH) + " --data-dir '" + dataDir + "' --frames 120 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(BonusRunTest, FreshStartReportsTheBonusesAndSavesThem) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("tavrick-e2e-bonus-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string road = "trophy road: road_" + std::to_string(local.tm_mon + 1) + ", 0 of 10 steps reached";

    int exitCode = -1;
    const std::string first = RunGame(dir.string(), exitCode);
    ASSERT_EQ(exitCode, 0) << first;
    const std::string services = first.substr(first.find("start-up: services loaded:"));
    for (const char* name : {"CurrencyRefillService", "HourlyBonusManager", "ProgressRewardsManager", "VipManager",
                             "VipHourlyBonus", "TrophyRoadRewardsManager"})
        EXPECT_NE(services.find(name), std::string::npos) << name << first;
    for (const std::string& line : {std::string("refill: none configured"), std::string("hourly bonus 180m: ready (100 Coins)"),
                                    std::string("progress rewards: last step 0"), road, std::string("vip: no")})
        EXPECT_NE(first.find(line + "\n"), std::string::npos) << line << first;

    std::ifstream in(dir / "save.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << ss.str();
    EXPECT_TRUE(doc.contains("HourlyBonus180m")) << ss.str();
    EXPECT_TRUE(doc.contains("TrophyRoadProgress")) << ss.str();

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
