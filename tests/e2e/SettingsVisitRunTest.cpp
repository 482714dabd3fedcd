// The scripted player's visit to the settings screen, in the whole game: what it switches, what
// it leaves as it found it, and that a screen that does not answer never holds the levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "content/sound/MusicService.h"
#include "engine/core/PlayerPrefs.h"
#include "game/screens/OverlayScreens.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/e2e/InProcessGame.h"

namespace {

class SettingsVisitRunTest : public TavrickE2E::InProcessGame {
protected:
    void SetUp() override {
        InProcessGame::SetUp();
        Platform::FirebaseRemoteConfig::SetFetchUrl("");
        Tavrick::Autoplay::AddStandardDrivers(player);
        Tavrick::Autoplay::AddLevelCompleteDrivers(player, Tavrick::Autoplay::RewardChoice::Double);
        Tavrick::Autoplay::AddLevelDrivers(player, 0);
    }
    /// Plays until the first level has started (TAP TO PLAY tapped), at most two minutes.
    bool PlayUntilTheLevelStarts() {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            player.Tick();
            Step(1.0f / 60);
            const auto& actions = player.Actions();
            if (std::find(actions.begin(), actions.end(), "tap TAP TO PLAY") != actions.end()) return true;
        }
        return false;
    }
    /// The settings visit's report lines (the main screen's other visits, the hourly bonus and
    /// the shop, have their own).
    std::vector<std::string> SettingsReports() const {
        std::vector<std::string> lines;
        for (const std::string& line : player.Reports())
            if (line.starts_with("settings: ")) lines.push_back(line);
        return lines;
    }
    int Taps(const std::string& what) const {
        return static_cast<int>(std::count(player.Actions().begin(), player.Actions().end(), "tap " + what));
    }

    Tavrick::Autoplay::ScriptedPlayer player;
};

TEST_F(SettingsVisitRunTest, SwitchesTheMusicOffAndOnOnceAndLeavesItOn) {
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(PlayUntilTheLevelStarts()) << ::testing::PrintToString(player.Actions());
    EXPECT_EQ(SettingsReports(), std::vector<std::string>{"settings: music off, on"});
    EXPECT_EQ(Taps("OPTIONS"), 1);
    EXPECT_EQ(Taps("MUSIC ON"), 1);
    EXPECT_EQ(Taps("MUSIC OFF"), 1);
    // One back from the settings, one from the shop's visit before it.
    EXPECT_EQ(Taps("BACK"), 2);
    EXPECT_EQ(Tavrick::Game::Screens::OpenedScreen(Tavrick::Game::Screens::kSettingsScreen), nullptr);
    auto* music = Tavrick::ServiceLocator::Get<Tavrick::Audio::IMusicService>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsMusicToggle());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Tavrick::Audio::MusicService::PREF_KEY, -1), 0);

    // Once a run: the next time the main screen shows, the player goes straight on playing.
    for (int frame = 0; frame < 60 * 240 && Taps("TAP TO PLAY") < 2; ++frame) {
        player.Tick();
        Step(1.0f / 60);
    }
    EXPECT_EQ(Taps("TAP TO PLAY"), 2) << ::testing::PrintToString(player.Actions());
    EXPECT_EQ(Taps("OPTIONS"), 1);
}

TEST_F(SettingsVisitRunTest, AScreenWhoseMusicSwitchDoesNotShowIsLeftAndPlayGoesOn) {
    ASSERT_TRUE(StartUp());
    // Without a music service the switch hides itself: the visit cannot switch anything.
    Tavrick::ServiceLocator::Unbind<Tavrick::Audio::IMusicService>();
    ASSERT_TRUE(PlayUntilTheLevelStarts()) << ::testing::PrintToString(player.Actions());
    EXPECT_EQ(SettingsReports(), std::vector<std::string>{});
    EXPECT_EQ(Taps("OPTIONS"), 1);
    EXPECT_EQ(Taps("BACK"), 2);  // the settings', and the shop visit's
    EXPECT_EQ(Tavrick::Game::Screens::OpenedScreen(Tavrick::Game::Screens::kSettingsScreen), nullptr);
}

}  // namespace
