// The settings screen through the reachability check: as it opens, with the language list
// open, and with the forget-me confirmation over it.

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "game/screens/OverlayScreens.h"
#include "game/screens/settings/SettingsScreen.h"
#include "tests/e2e/Reachability.h"

namespace {

using TavrickE2E::ReachabilityTest;
namespace Screens = Tavrick::Game::Screens;

// Looks the name up afresh on each call and returns null both when the settings screen is not open
// and when it has no such child, so callers assert on the result before using it.
Engine::GameObject* Control(const char* name) {
    Engine::GameObject* screen = Screens::OpenedScreen(Screens::kSettingsScreen);
    Engine::Transform* found = screen ? screen->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

TEST_F(ReachabilityTest, EveryControlOfTheSettingsScreenTakesItsTap) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    ASSERT_NE(Popups(), nullptr);
    Popups()->CloseAllPopups();
    ASSERT_NE(Screens::OpenScreen(Screens::kSettingsScreen), nullptr);
    StepSeconds(0.5);
    Look("settings");
    // Nothing of the level's interface below takes a tap while the screen shows, not even on
    // the screen's border.
    Engine::GameObject* screen = Screens::OpenedScreen(Screens::kSettingsScreen);
    // A button whose centre lies outside the screen is skipped, since no tap can land there. The
    // edges count as inside: a centre at x equal to the width is still checked. EXPECT keeps the
    // loop going, so one run names every offending button.
    for (const Tavrick::Autoplay::VisibleButton& button : Tavrick::Autoplay::VisibleButtons()) {
        const bool onScreen = button.center.x >= 0 && button.center.y >= 0 &&
                              button.center.x <= static_cast<float>(Engine::Screen::width) &&
                              button.center.y <= static_cast<float>(Engine::Screen::height);
        if (onScreen && button.control) {
            EXPECT_TRUE(TavrickE2E::IsUnder(button.control->gameObject(), screen))
                << button.name << " at " << button.center.x << ", " << button.center.y
                << " takes taps through the screen";
        }
    }

    Engine::GameObject* languages = Control(Screens::kLanguageDropdownName);
    ASSERT_NE(languages, nullptr);
    auto* dropdown = languages->GetComponent<Engine::Dropdown>();
    ASSERT_TRUE(Engine::EventSystem::Click(dropdown));
    StepSeconds(0.2);
    ASSERT_TRUE(dropdown->IsExpanded());
    Look("settings, languages open");
    // The list is folded away first, so that the confirmation is later looked at over the plain
    // settings screen.
    dropdown->Hide();
    StepSeconds(0.2);

    Engine::GameObject* forget = Control(Screens::kForgetMeButtonName);
    ASSERT_NE(forget, nullptr);
    ASSERT_TRUE(Engine::EventSystem::Click(forget->GetComponent<Engine::Selectable>()));
    ASSERT_TRUE(StepUntil([&] { return Popups()->IsPopupShowing(Tavrick::POPUP::GDPRForget); }, 120));
    StepSeconds(0.5);
    Look("settings, forget-me");
    // Cancelled, never confirmed: confirming wipes the player's data.
    Popups()->CloseAllPopups();
    StepSeconds(0.5);
    // The same look as at the start, repeated to show that the controls take taps again once the
    // confirmation is gone.
    Look("settings");

    // One check serves the four looks above, because their faults gather in the same set. A failed
    // ASSERT returns from the test before reaching it.
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults() << "screens seen:\n"
                                               << ::testing::PrintToString(screens);
}

}  // namespace
