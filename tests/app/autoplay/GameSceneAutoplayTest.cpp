#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/ScriptedPlayer.h"
#include "tests/game/levels/FlowFixture.h"

namespace {

using namespace LevelsTest;
using Tavrick::Autoplay::ScriptedPlayer;

class GameSceneAutoplayTest : public FlowFixture {
protected:
    void Play(ScriptedPlayer& player, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            player.Tick();
            Step(1.0f / 60);
        }
    }
};

TEST_F(GameSceneAutoplayTest, ThePlayerStartsTheLevelAndRestartsItAfterALoss) {
    gameData.levels = {LevelRemoteData("Main", "0,1,2,3,4")};
    LoadGame({{LevelType::Main, 5}});
    ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    Play(player, 1.0);
    ASSERT_EQ(player.Actions(), (std::vector<std::string>{"tap TAP TO PLAY"}));
    EXPECT_EQ(log->back(), "Activate Main");
    EXPECT_EQ(analytics->Lines("tk_level_started").size(), 1u);

    Level()->failed.Invoke();
    Play(player, 1.2);
    EXPECT_EQ(player.Actions().back(), "tap RESTART");
    EXPECT_EQ(State(), MainUIState::InGame);
    EXPECT_EQ(analytics->Lines("tk_level_restart").size(), 1u);

    // A fresh attempt: the overlay is up again and the player starts it.
    Play(player, 1.0);
    EXPECT_EQ(player.Actions().back(), "tap TAP TO PLAY");
    EXPECT_EQ(analytics->Lines("tk_level_started").size(), 2u);
}

TEST_F(GameSceneAutoplayTest, ALevelNobodyPlaysIsRestartedFromTheInGameView) {
    gameData.levels = {LevelRemoteData("Main", "0,1,2,3,4")};
    LoadGame({{LevelType::Main, 5}});
    ScriptedPlayer player;
    player.AddDriver(Tavrick::Autoplay::MakeTapToPlayDriver());
    player.AddDriver(Tavrick::Autoplay::MakeInGameRestartDriver(5.0));
    Play(player, 4.0);
    EXPECT_EQ(player.Actions(), (std::vector<std::string>{"tap TAP TO PLAY"}));
    Play(player, 3.0);
    ASSERT_GE(player.Actions().size(), 2u);
    EXPECT_EQ(player.Actions()[1], "tap RESTART");
    EXPECT_EQ(analytics->Lines("tk_level_restart").size(), 1u);
}

}  // namespace
