/*
 * Exercises the haptics switch from the stored TapticOn value through the service to the platform
 * plugin, then the toggle button and the end of the first session. The plugin keeps two lists,
 * patterns played and patterns silenced, so a test can tell a muted call from one that was not
 * made. A stored value has to be set before the service is made, and a frame must pass before the
 * service or the button is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "framework/config/GameSettings.h"
#include "game/levels/settings/FirstSessionHelper.h"
#include "game/levels/settings/VibrationTapticService.h"
#include "game/levels/settings/VibrationToggleButton.h"
#include "platform/Haptics.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/helpers/TapticPlatfrom.h"

namespace {

using Platform::Haptics;
using Tavrick::VibrationTapticService;

class VibrationTest : public ServiceFixture {
protected:
    VibrationTapticService* MakeService() {
        auto* object = Engine::GameObject::Create("VibrationTapticService");
        auto* service = object->AddComponent<VibrationTapticService>();
        // Registers the service with the locator by hand, which is how the toggle button comes to
        // find it; the test that skips this helper sees the button hide.
        Tavrick::ServiceLocator::BindServicesFromComponent(service);
        return service;
    }
};

TEST_F(VibrationTest, FreshInstallSwitchesHapticsOnAndStoresIt) {
    Tavrick::GameSettings::ResetForTests();
    Tavrick::GameSettings::Instance().LoadSettings();
    EXPECT_TRUE(Tavrick::GameSettings::Instance().TapticOn());
    EXPECT_FALSE(Tavrick::GameSettings::Instance().SfxOn());
    EXPECT_FALSE(Tavrick::GameSettings::Instance().MusicOn());
    // Loading the settings turns haptics on in memory without storing anything, so the key that
    // appears later must come from the service's start.
    ASSERT_FALSE(Engine::PlayerPrefs::HasKey("TapticOn"));

    VibrationTapticService* service = MakeService();
    Step();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TapticOn", -1), 1);
    EXPECT_TRUE(service->IsOn());
    service->Success();
    EXPECT_EQ(Haptics::Calls(), std::vector<Haptics::Pattern>{Haptics::Pattern::Success});
}

TEST_F(VibrationTest, StoredOffKeepsThePluginSilent) {
    Engine::PlayerPrefs::SetInt("TapticOn", 0);
    VibrationTapticService* service = MakeService();
    Step();
    EXPECT_FALSE(service->IsOn());
    EXPECT_FALSE(Haptics::IsHapticsOn());
    service->Heavy();
    service->Default();
    Tavrick::Game::Helpers::TapticPlatfrom::Light();  // the UI's own haptics follow the switch too
    EXPECT_TRUE(Haptics::Calls().empty());
    // The UI helper's Light arrives at the plugin as Selection, unlike the service's own Light
    // further down.
    EXPECT_EQ(Haptics::Silenced(), (std::vector<Haptics::Pattern>{Haptics::Pattern::Heavy, Haptics::Pattern::Default,
                                                                   Haptics::Pattern::Selection}));
    service->Toggle(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TapticOn"), 1);
    service->Light();
    // Only the new call is played; the three silenced earlier are not replayed when the switch
    // goes on.
    EXPECT_EQ(Haptics::Calls(), std::vector<Haptics::Pattern>{Haptics::Pattern::Light});
}

TEST_F(VibrationTest, ToggleButtonShowsAndFlipsTheService) {
    VibrationTapticService* service = MakeService();
    auto* buttonObject = Engine::GameObject::Create("VibrationToggle");
    auto* animator = buttonObject->AddComponent<Engine::Animator>();
    auto* button = buttonObject->AddComponent<Tavrick::VibrationToggleButton>();
    button->_animator = animator;
    Step();
    EXPECT_TRUE(animator->GetBool("BtnState"));
    button->OnToggle();
    // One press flips the picture, the service and the stored value together.
    EXPECT_FALSE(animator->GetBool("BtnState"));
    EXPECT_FALSE(service->IsOn());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TapticOn", -1), 0);
}

TEST_F(VibrationTest, ToggleButtonHidesWithoutAService) {
    auto* buttonObject = Engine::GameObject::Create("VibrationToggle");
    buttonObject->AddComponent<Tavrick::VibrationToggleButton>();
    Step();
    EXPECT_FALSE(buttonObject->activeSelf());
}

TEST_F(VibrationTest, FirstSessionEndsAfterALongPause) {
    Tavrick::FirstSessionHelper::ResetForTests();
    EXPECT_TRUE(Tavrick::FirstSessionHelper::IsFirstSession());
    Tavrick::FirstSessionHelper::CheckAppIsPaused(true);
    StepSeconds(10);
    Tavrick::FirstSessionHelper::CheckAppIsPaused(false);
    // Ten seconds in the background keep the first session going, while 301 seconds end it. The
    // limit lies somewhere between, and the check is made on return.
    EXPECT_TRUE(Tavrick::FirstSessionHelper::IsFirstSession());
    Tavrick::FirstSessionHelper::CheckAppIsPaused(true);
    StepSeconds(301);
    Tavrick::FirstSessionHelper::CheckAppIsPaused(false);
    EXPECT_FALSE(Tavrick::FirstSessionHelper::IsFirstSession());
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "End first session!"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("first-session-prefkey"), 1);
}

}  // namespace
