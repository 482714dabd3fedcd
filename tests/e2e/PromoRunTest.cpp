// Runs the game program twice on one data folder: the first run's start-up placement shows the
// starter sale, the second run's shows it again while its day lasts, then rate-us once the
// scripted player has closed the sale; the offerwall has its platform.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

using namespace TavrickE2E;

namespace {

TEST(PromoRunTest, StartUpPlacementShowsTheShippedPromotionsInOrder) {
    const DataFolder dir("promo");

    const std::string first = RunGame(dir.path(), "--frames 600").output;
    EXPECT_NE(first.find("PromoManagerLocal, OfferService"), std::string::npos) << first;
    EXPECT_NE(first.find("promotions: 4 configured; start-up placement NewLoading: starter_sale (1 eligible, limit 3)"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("offers: platform OfferPlatformFyber, available yes"), std::string::npos) << first;

    const std::string second = RunGame(dir.path(), "--frames 600").output;
    EXPECT_NE(second.find("promotions: 4 configured; start-up placement Loading: starter_sale, rate_us (2 eligible, limit 3)"),
              std::string::npos)
        << second;
}

}  // namespace
