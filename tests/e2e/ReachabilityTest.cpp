// Every screen of the game as a player meets it goes through the reachability check (see
// Reachability.h): the played screens of three levels, the meta room and its store, and every
// popup address registered.

#include "tests/e2e/Reachability.h"

#include "app/LevelRunReport.h"
#include "app/autoplay/LevelCompleteDriver.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "economy/metaroom/MetaRoomController.h"

namespace {

using TavrickE2E::ReachabilityTest;

TEST_F(ReachabilityTest, EveryControlOfThePlayedScreensTakesItsTap) {
    ASSERT_TRUE(StartUp());
    Tavrick::Autoplay::ScriptedPlayer player;
    Tavrick::Autoplay::AddStandardDrivers(player);
    Tavrick::Autoplay::AddLevelCompleteDrivers(player, Tavrick::Autoplay::RewardChoice::Double);
    Tavrick::Autoplay::AddLevelDrivers(player, 2);
    // Three levels, the second lost once: the tap overlay, the level, the failed and the
    // level-complete screens with their offers, the chest room when keys were picked up.
    const int wonBefore = Tavrick::App::LevelsWon();
    for (int frame = 0; frame < 60 * 60 * 6 && Tavrick::App::LevelsWon() < wonBefore + 3; ++frame) {
        player.Tick();
        Step(1.0f / 60);
        if (frame % 6 == 0) Look();
    }
    EXPECT_GE(Tavrick::App::LevelsWon(), wonBefore + 3) << Where();
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults() << "screens seen:\n"
                                               << ::testing::PrintToString(screens);
}

TEST_F(ReachabilityTest, EveryControlOfTheMetaRoomAndItsStoreTakesItsTap) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    Look();
    auto* room = Engine::FindObjectOfType<Tavrick::Game::MetaRoom::MetaRoomController>();
    ASSERT_NE(room, nullptr);
    room->OpenMetaGame(true);
    StepSeconds(1);
    Look();
    room->OpenStore();
    StepSeconds(1);
    Look();
    room->CloseStore();
    room->CloseMetaGame();
    StepSeconds(1);
    Look();
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults();
}

TEST_F(ReachabilityTest, EveryControlOfEveryPopupTakesItsTap) {
    ASSERT_TRUE(StartUp());
    StepSeconds(1);
    Tavrick::IPopupsManager* popups = Popups();
    ASSERT_NE(popups, nullptr);
    popups->CloseAllPopups();
    for (const auto& member : Tavrick::EnumMembers<Tavrick::POPUP>()) {
        SCOPED_TRACE(std::string(member.name));
        Tavrick::UI::Popup* popup =
            popups->ShowPopup(member.value, Tavrick::PopupShow::STACK, Tavrick::PopupData{});
        if (!popup) continue;  // no template of its own: nothing a player can meet
        StepSeconds(0.5);
        Look();
        popups->CloseAllPopups();
        StepSeconds(0.2);
    }
    EXPECT_EQ(faults, std::set<std::string>{}) << Faults();
}

}  // namespace
