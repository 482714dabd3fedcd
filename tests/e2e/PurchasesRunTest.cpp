// Runs the game program on a data folder whose store still holds a processed no-ads purchase,
// as a kill right after the store charged the player leaves it: the next start delivers and
// grants it, advertisements go off, and they stay off at the start after.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/GameRun.h"

using namespace TavrickE2E;

namespace {

TEST(PurchasesRunTest, ABoughtNoAdsSwitchesAdvertisementsOffForGood) {
    const DataFolder dir("purchases");
    std::ofstream(dir / "StorePending.json")
        << R"({"nextTransaction": 2, "pending": [{"productId": "noads", "transactionID": "T1", "receipt": "r1"}]})";

    const std::string first = RunGame(dir.path(), "--frames 600").output;
    EXPECT_NE(first.find("IapManagerOffline"), std::string::npos) << first;
    EXPECT_NE(first.find("purchases: store initialised at "), std::string::npos) << first;
    EXPECT_NE(first.find("7 products (2 subscriptions), 1 bought before"), std::string::npos) << first;
    EXPECT_NE(first.find("no-ads on"), std::string::npos) << first;
    EXPECT_NE(first.find("0 interstitial"), std::string::npos) << first;
    const nlohmann::json pending = ReadJson(dir / "StorePending.json");
    ASSERT_TRUE(pending.is_object()) << first;
    EXPECT_TRUE(pending["pending"].empty()) << "the store was told the purchase is complete";

    const std::string second = RunGame(dir.path(), "--frames 600").output;
    EXPECT_NE(second.find("no-ads on"), std::string::npos) << second;
    EXPECT_NE(second.find("1 bought before"), std::string::npos) << second;
    EXPECT_NE(second.find("app-open at start: off"), std::string::npos) << second;
}

}  // namespace
