/*
 * Boots the application through its startup scene and checks that the services behind the levels
 * library are up by the time the next scene is active. The framework, analytics and levels
 * registrations run before scene 0 loads. Frames are then stepped until build index 1 is active,
 * and each service is read back through the locator in the form the game would get it.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsRegistration.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "framework/startup/FrameworkScenes.h"
#include "game/levels/LevelsRegistration.h"
#include "game/levels/data/GameDataService.h"
#include "game/levels/progression/LevelsReport.h"
#include "game/levels/settings/IVibrationService.h"
#include "game/levels/upgrades/UpgradeWrapperAds.h"
#include "platform/Haptics.h"
#include "tests/framework/StartupFixture.h"

namespace {

class LevelsRegistrationTest : public StartupTest::StartupFixture {};

TEST_F(LevelsRegistrationTest, GameDataAndHapticsStartWithTheLoaderAfterRemoteConfiguration) {
    Tavrick::RegisterFrameworkScenes();
    Tavrick::Analytics::RegisterAnalytics();
    Tavrick::Game::Levels::RegisterLevels();
    Engine::SceneManager::LoadScene(0);
    // Everything below reads services that the loader starts, so a startup that has not reached
    // scene 1 within the limit ends the test here with its logs.
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 900))
        << logs.Dump();

    auto* gameData = dynamic_cast<Tavrick::GameDataService*>(Tavrick::ServiceLocator::Get<Tavrick::IGameData>());
    ASSERT_NE(gameData, nullptr);
    EXPECT_TRUE(gameData->IsLoaded());
    EXPECT_TRUE(gameData->IsLoadProcessByLoader());
    EXPECT_EQ(gameData->gameObject()->name, "GameDataService");
    EXPECT_FALSE(gameData->GetLevels().empty());
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Warning, "GameDataService: Load ServiceWithConfig failed"))
        << logs.Dump();

    auto* haptics = Tavrick::ServiceLocator::Get<Tavrick::IVibrationService>();
    ASSERT_NE(haptics, nullptr);
    EXPECT_TRUE(haptics->IsOn());
    // The default of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TapticOn", -1), 1);
    EXPECT_TRUE(Platform::Haptics::IsHapticsOn());
    // The upgrade buttons reach the ad wrapper through the locator.
    EXPECT_NE(dynamic_cast<Tavrick::Game::Levels::UpgradeWrapperAds*>(
                  Tavrick::ServiceLocator::Get<Tavrick::Game::Levels::IUpgradeAds>()),
              nullptr);

    // The game scene holds the main level with its five sublevels, in the game data's order.
    EXPECT_EQ(Tavrick::Game::Levels::LevelsReportLine(),
              "levels: shown level 1, kind Main, sublevel 0, week 1 day 0, order of 5 entries (game data)");
}

}  // namespace
