// What a run of the game program says at its end.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using namespace TavrickE2E;

TEST(RunReportTest, OutletsReportSentAndDroppedApartAndNothingIsAliveUnasked) {
    const DataFolder dir("report");
    const std::string output = RunGame(dir.path(), "--frames 120").output;
    // No metrics endpoint is configured: what that outlet received was dropped, not sent.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        output, match,
        std::regex(R"(analytics: TavrickMetrics\(Clone\) received (\d+) events, sent (\d+), dropped (\d+))")))
        << output;
    EXPECT_EQ(match[2], "0") << output;
    EXPECT_EQ(output.find("alive at exit"), std::string::npos) << output;
    EXPECT_EQ(output.find("left after shutdown"), std::string::npos) << output;

    const std::string dumped = RunGame(dir.path(), "--frames 120 --dump-tree").output;
    EXPECT_NE(dumped.find("alive at exit: GameObject"), std::string::npos) << dumped;
    EXPECT_EQ(dumped.find("left after shutdown"), std::string::npos) << dumped;
}

}  // namespace
