#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "tests/game/levels/complete/CompleteFixture.h"

namespace {

using namespace CompleteTest;
using Tavrick::PLACE;
using Tavrick::Autoplay::RewardChoice;
using Tavrick::Autoplay::ScriptedPlayer;

class LevelCompleteDriverTest : public CompleteFixture {
protected:
    /// Frames with the player at the controls until `done` (at most `seconds` of game time).
    bool PlayUntil(ScriptedPlayer& player, const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            player.Tick();
            Step(1.0f / 60);
        }
        return done();
    }
    bool Did(const ScriptedPlayer& player, const std::string& action) const {
        const auto& a = player.Actions();
        return std::find(a.begin(), a.end(), action) != a.end();
    }
};

TEST_F(LevelCompleteDriverTest, RewardChoicesAreReadFromTheirNames) {
    EXPECT_EQ(Tavrick::Autoplay::ParseRewardChoice("claim"), RewardChoice::Claim);
    EXPECT_EQ(Tavrick::Autoplay::ParseRewardChoice("double"), RewardChoice::Double);
    EXPECT_EQ(Tavrick::Autoplay::ParseRewardChoice("roulette"), RewardChoice::Roulette);
    EXPECT_EQ(Tavrick::Autoplay::ParseRewardChoice("Claim"), std::nullopt);
    EXPECT_EQ(Tavrick::Autoplay::ParseRewardChoice(""), std::nullopt);
}

// The test level wins once the player started it; the player then plays the screen through to
// the next level, which is prepared with the balance raised.
TEST_F(LevelCompleteDriverTest, ThePlayerTakesItsRewardAndAnswersThePromotion) {
    struct Case {
        const char* name;
        RewardChoice choice;
        PromoType promo;
        std::vector<PLACE> ready;
        std::vector<std::string> taps;  // in order, among the player's actions
        int minCoins;
    };
    const Case cases[] = {
        {"claim, week-over refused", RewardChoice::Claim, PromoType::WeekIsOver, {}, {"tap Claim", "tap Lose it"}, 50},
        {"double, week-over taken", RewardChoice::Double, PromoType::WeekIsOver,
         {PLACE::LevelComplete, PLACE::MultiplyX2Coins, PLACE::WeekIsOverReward}, {"tap X2", "tap GET IT!"}, 100 + 150},
        {"double, gift box taken and confirmed", RewardChoice::Double, PromoType::MetaGameElementUnlockGiftBox,
         {PLACE::LevelComplete, PLACE::MultiplyX2Coins}, {"tap X2", "tap GET IT!", "tap Ok"}, 100},
        {"roulette", RewardChoice::Roulette, PromoType::Empty, {PLACE::LevelComplete}, {"tap STOP"}, 50},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            FreshGame();
            BindServices();
        }
        first = false;
        meta.products.clear();
        meta.Add("lamp", 40);
        calendar.calendar[0] = c.promo;
        calendar.useRoulette = c.choice == RewardChoice::Roulette;
        for (PLACE p : c.ready) scripted->Ready(p);
        Start(3);
        ScriptedPlayer player;
        Tavrick::Autoplay::AddStandardDrivers(player);
        Tavrick::Autoplay::AddLevelCompleteDrivers(player, c.choice);
        ASSERT_TRUE(PlayUntil(player, [&] { return Did(player, "tap TAP TO PLAY"); }, 2.0));
        StepFrames(2);
        Level()->CompleteLevel();
        ASSERT_TRUE(PlayUntil(player, [&] { return nextLevels > 0; }, 240.0)) << ::testing::PrintToString(player.Actions());
        EXPECT_EQ(Manager()->CurrentLastLevel(), 4);
        EXPECT_EQ(State(), MainUIState::InGame);
        EXPECT_GE(wallet.balances[Tavrick::CURRENCY::Coins] + 50 * meta.Claims("lamp"), c.minCoins);
        auto at = player.Actions().begin();
        for (const std::string& tap : c.taps) {
            at = std::find(at, player.Actions().end(), tap);
            EXPECT_NE(at, player.Actions().end()) << tap << " in " << ::testing::PrintToString(player.Actions());
        }
        EXPECT_FALSE(Did(player, c.choice == RewardChoice::Claim ? "tap GET IT!" : "tap Lose it"));
    }
}

}  // namespace
