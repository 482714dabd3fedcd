/*
 * Plays the loaded game around the meta room: when its button is offered, what an open room
 * switches off, and how closing it restores the level and releases a waiting next level. The
 * fixture saves progress and loads the game, then the tests act through taps, clicks and manager
 * calls. They read the outcome from the cross view, the level and the room itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/metaroom/MetaRoomController.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/game/levels/FlowFixture.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"

namespace {

using namespace LevelsTest;
using Tavrick::Game::MetaRoom::MetaRoomController;

class MetaRoomFlowTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        gameData.levels = {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Tangle", "0,1,2")};
        SavedOnLevel(3);
        // Loading comes last, so that the level lists and the saved level are already in place
        // when the game reads them.
        LoadGame({{LevelType::Main, 5}, {LevelType::Tangle, 3}});
    }
    MetaRoomController* Room() const { return Controller()->MetaRoom(); }
    Tavrick::UI::States::CrossViewUI* Cross() const {
        return States()->GetCrossViewState<Tavrick::UI::States::CrossViewUI>();
    }
    bool ButtonShown() const { return Cross()->OpenMetaGameButton()->gameObject()->activeSelf(); }
};

TEST_F(MetaRoomFlowTest, TheRoomOpensOverTheLevelAndHoldsTheNextLevelUntilItCloses) {
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->_currencyPanel.Get(), Cross()->GetCurrencyPanel());
    EXPECT_TRUE(ButtonShown()) << "a fresh attempt from level 3 offers the room";

    Tap();
    EXPECT_FALSE(ButtonShown());
    WinAndWait();
    ASSERT_EQ(State(), MainUIState::LevelComplete);
    EXPECT_TRUE(ButtonShown());

    // The first opening shows the store hint and is remembered.
    Click(Cross()->OpenMetaGameButton()->_button.Get());
    EXPECT_TRUE(Controller()->IsMetaRoomOpen());
    EXPECT_TRUE(Room()->_handTutorial->activeSelf());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("meta-room-open-prefkey"), 1);
    EXPECT_EQ(Level()->hides, 1);
    EXPECT_FALSE(Controller()->_mainLight->activeSelf());
    EXPECT_FALSE(Cross()->LevelsPanel()->activeSelf());
    EXPECT_FALSE(ButtonShown());

    int nextLevels = 0;
    // Counting the event shows a delay and not a loss: it stays at 0 for three frames with the
    // room open, then reaches exactly 1 within two frames of closing.
    auto subscription = Manager()->OnNextLevel.Subscribe([&] { ++nextLevels; });
    Manager()->NextLevel();
    StepFrames(3);
    EXPECT_EQ(nextLevels, 0) << "the next level waits for the room";

    Room()->CloseMetaGame();
    EXPECT_EQ(Level()->shows, 1);
    EXPECT_TRUE(Controller()->_mainLight->activeSelf());
    EXPECT_TRUE(Cross()->LevelsPanel()->activeSelf());
    EXPECT_FALSE(Tavrick::Helpers::TapToPlay1::Instance()->tapToPlayUI->activeSelf())
        << "the level-complete view keeps the tap overlay hidden";
    StepFrames(2);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(State(), MainUIState::InGame);

    // A later opening goes without the hint.
    Controller()->OpenMetaGameRoom();
    EXPECT_FALSE(Room()->_handTutorial->activeSelf());
}

TEST_F(MetaRoomFlowTest, TheButtonStaysAwayBelowLevelThreeAndAfterALoss) {
    Tap();
    Level()->failed.Invoke();
    EXPECT_FALSE(ButtonShown());

    // A new game separates the two causes: without it, the button could be missing because of the
    // loss above and not because the save is on level 2.
    FreshGame();
    SavedOnLevel(2);
    LoadGame({{LevelType::Main, 5}, {LevelType::Tangle, 3}});
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
