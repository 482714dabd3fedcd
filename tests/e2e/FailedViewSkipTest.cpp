// The failed view's skip for a rewarded advertisement: the lost level counts as passed and the
// next one is prepared, as the in-game skip does.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/progression/ILevelController.h"
#include "game/levels/states/MainUIStatesController.h"
#include "tests/e2e/InProcessGame.h"

namespace {

using Tavrick::UI::States::MainUIState;

// Fails a level through its own event, taps the skip button once an advertisement is ready, and
// expects the level number to rise by one. StepUntil runs frames until a condition holds and State
// supplies one such condition; the test chains these waits, so a tap comes only after its button
// was found.
class FailedViewSkipTest : public TavrickE2E::InProcessGame {
protected:
    MainUIState State() {
        auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
        return states ? states->CurrentState() : MainUIState::None;
    }
    // Frames until `done` holds, at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // Ten seconds allow 600 frames, with the condition checked before each and once more after
        // the last, so a change made by the final frame still counts.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            // Advertisements load in real time: a fast build gives them some between frames.
            Engine::Web::WaitForActivity(0.005);
            Step(1.0f / 60);
        }
        return done();
    }
};

TEST_F(FailedViewSkipTest, ARewardedAdvertisementOnTheFailedViewSkipsTheLevel) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
    ASSERT_NE(popups, nullptr);
    popups->CloseAllPopups();
    Tavrick::Autoplay::ScriptedPlayer player;
    std::optional<Tavrick::Autoplay::VisibleButton> tap;
    ASSERT_TRUE(
        StepUntil([&] { return (tap = Tavrick::Autoplay::FindButton("TAP TO PLAY")).has_value(); }, 10));
    player.Tap(*tap);
    ASSERT_TRUE(StepUntil([&] { return !Tavrick::Autoplay::FindButton("TAP TO PLAY"); }, 5));

    auto* controller = Engine::FindObjectOfType<Tavrick::GameController>();
    ASSERT_NE(controller, nullptr);
    Tavrick::ILevelController* level = controller->CurrentLevel();
    ASSERT_NE(level, nullptr);
    // Read before the failure, since the last check compares against it: with 1 here, the next
    // level must report 2.
    const int shown = level->CurrentLastLevel();
    level->OnLevelFailed().Invoke();
    std::optional<Tavrick::Autoplay::VisibleButton> skip;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Readiness is tested first, so the button is looked up, and kept in skip for the tap,
            // only once an advertisement is ready.
            return Tavrick::Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(
                       Tavrick::PLACE::LevelSkip) &&
                   (skip = Tavrick::Autoplay::FindButtonUnder("LevelFailed", "SKIP LEVEL")).has_value();
        },
        30));
    player.Tap(*skip);
    ASSERT_TRUE(StepUntil([&] { return State() == MainUIState::InGame; }, 30))
        << Tavrick::EnumToString(State());
    // Fetched anew from the controller, as the pointer taken before the skip may no longer be the
    // current level.
    ASSERT_NE(controller->CurrentLevel(), nullptr);
    EXPECT_EQ(controller->CurrentLevel()->CurrentLastLevel(), shown + 1);
}

}  // namespace
