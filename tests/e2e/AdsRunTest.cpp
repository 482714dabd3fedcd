// Runs the game program twice on one data folder: the second start shows the start
// advertisement, and the loader holds the game scene until it has closed.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/GameRun.h"

using namespace TavrickE2E;

namespace {

// The prefix is used as a regular expression, so callers escape brackets in it. Text such as
// "loaded at 4.2 s" gives 4.2, and -1 means the line was not found.
double SecondsAfter(const std::string& output, const std::string& prefix) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(prefix + "([0-9.]+) s"))) return -1;
    return std::stod(match[1].str());
}

TEST(AdsRunTest, ASecondStartShowsTheStartAdvertisementBeforeTheGameScene) {
    const DataFolder dir("ads");

    const std::string first = RunGame(dir.path(), "--frames 600").output;
    EXPECT_NE(first.find("start-up: app-open at start: not this session"), std::string::npos) << first;
    EXPECT_NE(first.find("ads: network Applovin, initialised at "), std::string::npos) << first;
    EXPECT_NE(first.find("shown: 0 rewarded, 0 interstitial, 0 app-open; no-ads off"), std::string::npos) << first;
    EXPECT_EQ(first.find("not registered Tavrick.Ads.IAdsManager"), std::string::npos) << first;

    // Uses the same folder as the first run, so the game finds the data of an earlier session; a
    // new folder would make this a first start again.
    const std::string second = RunGame(dir.path(), "--frames 600").output;
    const double shownAt = SecondsAfter(second, "start-up: app-open at start: shown \\(Loading\\) at ");
    const double sceneAt = SecondsAfter(second, "start-up: game scene loaded at ");
    // Stops here when the advertisement line is missing, since -1 would make the comparison below
    // meaningless. If it was shown at 2.0 s, the scene must load later than 5.0 s.
    ASSERT_GT(shownAt, 0) << second;
    EXPECT_GT(sceneAt, shownAt + 3.0) << "the game scene waits while the advertisement is on screen\n" << second;
    EXPECT_NE(second.find("shown: 0 rewarded, 0 interstitial, 1 app-open"), std::string::npos) << second;
}

}  // namespace
