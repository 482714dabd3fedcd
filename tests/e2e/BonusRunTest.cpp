// Runs the game program on a fresh data folder: the timed and progress rewards come up with the
// wallet, report their state and write their save members.

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(BonusRunTest, FreshStartReportsTheBonusesAndSavesThem) {
    const DataFolder dir("bonus");

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so January gives road_1 and December road_12. The month is taken in
    // local time.
    const std::string road = "trophy road: road_" + std::to_string(local.tm_mon + 1) + ", 0 of 10 steps reached";

    const GameRun run = RunGame(dir.path(), "--frames 120");
    const std::string& first = run.output;
    ASSERT_EQ(run.exitCode, 0) << first;
    // Cuts off everything before the services line, so a name printed earlier in the start-up does
    // not count as loaded.
    const std::string services = first.substr(first.find("start-up: services loaded:"));
    for (const char* name : {"CurrencyRefillService", "HourlyBonusManager", "ProgressRewardsManager", "VipManager",
                             "VipHourlyBonus", "TrophyRoadRewardsManager"})
        EXPECT_NE(services.find(name), std::string::npos) << name << first;
    for (const std::string& line : {std::string("refill: none configured"), std::string("hourly bonus 180m: ready (100 Coins)"),
                                    std::string("progress rewards: last step 0"), road, std::string("vip: no")})
        EXPECT_NE(first.find(line + "\n"), std::string::npos) << line << first;

    const nlohmann::json doc = ReadJson(dir / "save.json");
    // A save file that is not valid JSON stops the test here and is printed as it stands.
    ASSERT_FALSE(doc.is_discarded()) << ReadFile(dir / "save.json");
    EXPECT_TRUE(doc.contains("HourlyBonus180m")) << doc.dump();
    EXPECT_TRUE(doc.contains("TrophyRoadProgress")) << doc.dump();
}

}  // namespace
