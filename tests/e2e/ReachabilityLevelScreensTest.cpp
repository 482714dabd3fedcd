// The level screens in each of their states go through the reachability check (see
// Reachability.h): the level in play, the failed view, the level-complete
// screen with its claim and doubling offers, the roulette, each promotion of the week and the
// gift box, and the chest room while its chests are opened and with its reopen offer. Levels are
// won and lost directly at the moment play has started, so each state comes in a few levels;
// the screens themselves are answered by the scripted player, through taps only.

#include <string>
#include <vector>

#include "app/LevelRunReport.h"
#include "app/autoplay/ChestRoomDriver.h"
#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/contracts/IChestRoomService.h"
#include "game/levels/complete/LevelCompleteUI.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/ILevelController.h"
#include "tests/e2e/Reachability.h"
#include "ui/widgets/CustomButton.h"

namespace {

using Tavrick::UI::States::MainUIState;
using TavrickE2E::ChildAt;
using TavrickE2E::ReachabilityTest;

bool Shown(Engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

MainUIState State() {
    auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
    return states ? states->CurrentState() : MainUIState::None;
}

bool TapOverlayShown() {
    auto* overlay = Engine::FindObjectOfType<Tavrick::Helpers::TapToPlay1>();
    return overlay && Shown(overlay->tapToPlayUI.Get());
}

// The level screen's state as a player tells it apart.
std::string Screen() {
    switch (State()) {
        case MainUIState::InGame:
            return TapOverlayShown() ? "tap to play" : "in game";
        case MainUIState::LevelFailed:
            return "level failed";
        case MainUIState::LevelComplete:
            break;
        default:
            return "other";
    }
    auto* complete = Engine::FindObjectOfType<Tavrick::UI::States::LevelCompleteUI>();
    if (!complete) return "other";
    using Tavrick::UI::States::LevelCompleteState;
    const LevelCompleteState inner = complete->InnerState();
    if (inner == LevelCompleteState::ChestRoom) {
        Engine::GameObject* room = Tavrick::Autoplay::ShownChestRoom();
        if (!room) return "chest room closed";
        return Shown(ChildAt(room, "RewardArea/OpenForReward")) ? "chest room reopen offer"
                                                                : "chest room chests";
    }
    if (inner != LevelCompleteState::Default) return "complete " + Tavrick::EnumToString(inner);
    if (complete->IsRouletteShown()) return "complete roulette";
    return complete->_rewardedButton && Shown(complete->_rewardedButton->gameObject())
               ? "complete double offer"
               : "complete claim";
}

TEST_F(ReachabilityTest, EveryControlOfEachLevelScreenStateTakesItsTap) {
    std::set<std::string> seen;
    ASSERT_TRUE(StartUp());
    Tavrick::Autoplay::ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    Tavrick::Autoplay::AddLevelCompleteDrivers(player, Tavrick::Autoplay::RewardChoice::Double);
    auto* controller = Engine::FindObjectOfType<Tavrick::GameController>();
    ASSERT_NE(controller, nullptr);
    auto* chestRoom = Tavrick::ServiceLocator::Get<Tavrick::ChestRoom::IChestRoomService>(true);
    ASSERT_NE(chestRoom, nullptr);

    // A week of days and then some: the second level lost once, keys for the room before the fourth win.
    const int wonBefore = Tavrick::App::LevelsWon();
    bool lost = false, keysGiven = false, decided = false;
    int playingFrames = 0, openings = 0;
    // Whether an advertisement was ready when a level-complete screen opened: its offers need one.
    bool offered = false;
    MainUIState previous = State();
    for (int frame = 0; frame < 60 * 60 * 30 && Tavrick::App::LevelsWon() < wonBefore + 7; ++frame) {
        player.Tick();
        Step(1.0f / 60);
        const std::string screen = Screen();
        if (State() == MainUIState::LevelComplete && previous != MainUIState::LevelComplete) {
            ++openings;
            offered = offered || Tavrick::Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(
                                     Tavrick::PLACE::LevelComplete);
        }
        previous = State();
        if (frame % 6 == 0) {
            seen.insert(screen);
            // The tap overlay with the level's views over it: the room button from level 3 on.
            Look(screen);
            if (screen == "level failed" && Tavrick::Autoplay::FindButtonUnder("LevelFailed", "SKIP LEVEL"))
                seen.insert("skip for an advertisement");
        }
        if (screen != "in game") {
            playingFrames = 0;
            if (State() != MainUIState::InGame) decided = false;
            continue;
        }
        // A few seconds of play and an advertisement ready for the screen's offers (their loads
        // take real time), then the attempt ends one way or the other.
        if (decided || ++playingFrames < 60 * 2 || controller->IsWinPending()) continue;
        if (playingFrames < 60 * 10 &&
            !Tavrick::Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(Tavrick::PLACE::LevelComplete)) {
            // The loads count real time: a fast build gives them some between frames.
            Engine::Web::WaitForActivity(0.005);
            continue;
        }
        Tavrick::ILevelController* level = controller->CurrentLevel();
        ASSERT_NE(level, nullptr);
        decided = true;
        const int won = Tavrick::App::LevelsWon() - wonBefore;
        if (won == 1 && !lost) {
            lost = true;
            level->OnLevelFailed().Invoke();
            continue;
        }
        if (won == 3 && !keysGiven) {
            keysGiven = true;
            while (!chestRoom->CanOpenChestNow() && chestRoom->CurrentCollectedKeys() < 20)
                chestRoom->CollectKey(true);
        }
        level->CompleteLevel();
    }
    EXPECT_GE(Tavrick::App::LevelsWon(), wonBefore + 7) << Where() << " " << Screen();
    std::vector<const char*> wanted = {"in game",
                                       "level failed",
                                       "skip for an advertisement",
                                       "complete UnlockMetageGameProduct",
                                       "complete BonusLevel",
                                       "complete UnlockMetageGameProductGiftBox",
                                       "complete WeekIsOver",
                                       "chest room chests",
                                       "chest room reopen offer"};
    // The advertisements' loads and intervals run in real time, which a fast build may not give.
    if (offered) wanted.insert(wanted.end(), {"complete double offer", "complete roulette"});
    for (const char* state : wanted)
        EXPECT_TRUE(seen.contains(state)) << state << " never seen; seen: " << ::testing::PrintToString(seen);
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults();
    // Each opening of the level-complete screen asks the promotions of its placement once.
    EXPECT_GE(openings, 7);
    EXPECT_EQ(logs.Count(Engine::LogType::Log, "PromoManager CheckPromoPlacement LevelComplete"), openings);
}

}  // namespace
