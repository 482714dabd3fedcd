/*
 * Checks the state machine behind the main UI and the overlay shared by its states. Small test
 * views and a test overlay write each callback into one journal, so the order across objects can
 * be compared as a single list. The later tests cover the progress text and then run a real game,
 * where the overlay's panels, level label and saved cat mark must follow the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levels/states/CrossViewState.h"
#include "game/levels/states/InGameUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "tests/game/levels/FlowFixture.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace {

using namespace LevelsTest;
using Engine::LogType;
using Tavrick::UI::States::CrossViewState;
using Tavrick::UI::States::InGameUI;
using Tavrick::UI::States::MainUIStatesController;
using Tavrick::UI::States::UIViewState;

/// Every step goes to one shared journal.
std::vector<std::string>& Journal() {
    // Static, so it outlives each test; SetUp clears it, or entries from one test would leak into
    // the next.
    static std::vector<std::string> journal;
    return journal;
}

class JournalView : public UIViewState {
public:
    void OnEnter() override {
        // Written before the base call, so the journal shows when the view was told and not what
        // the base class did about it.
        Journal().push_back("enter " + Tavrick::EnumToString(State()));
        UIViewState::OnEnter();
    }
    void OnExit() override {
        Journal().push_back("exit " + Tavrick::EnumToString(State()));
        UIViewState::OnExit();
    }
    void OnInit() override { Journal().push_back("init " + Tavrick::EnumToString(State())); }
};

class JournalOverlay : public CrossViewState {
public:
    void OnEnter(MainUIState prev, MainUIState current) override {
        Journal().push_back("overlay " + Tavrick::EnumToString(prev) + ">" + Tavrick::EnumToString(current));
    }
    void OnInit() override { Journal().push_back("overlay init"); }
};

// Not placed in any scene here. It exists to ask for an overlay class that the controller does not
// have.
class OtherOverlay : public CrossViewState {};

class MainUIStatesTest : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        Journal().clear();
    }
    MainUIStatesController* Make(bool overlay = true) {
        Engine::BuildScope build;
        Engine::GameObject* root = Engine::GameObject::Create("States");
        if (overlay) Engine::GameObject::Create("Overlay", root->transform())->AddComponent<JournalOverlay>();
        for (MainUIState state : {MainUIState::InGame, MainUIState::LevelFailed}) {
            auto* view = Engine::GameObject::Create(Tavrick::EnumToString(state), root->transform())
                             ->AddComponent<JournalView>();
            view->_state = state;
        }
        auto* controller = root->AddComponent<MainUIStatesController>();
        // Puts the controller's own report in the same journal, which shows that it comes after
        // the overlay and the view have been told.
        controller->OnStateChanged.SubscribeForever([controller] {
            Journal().push_back("changed " + Tavrick::EnumToString(controller->CurrentState()));
        });
        return controller;
    }
};

TEST_F(MainUIStatesTest, ChangesSwitchOverlayThenViewsThenReport) {
    MainUIStatesController* controller = Make();
    // The init entries are there as soon as Make returns, with no frame stepped: the overlay
    // first, then the views in the order they were created.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"overlay init", "init InGame", "init LevelFailed"}));
    EXPECT_FALSE(controller->GetViewState(MainUIState::InGame)->gameObject()->activeSelf());
    EXPECT_EQ(controller->GetViewState(MainUIState::LevelComplete), nullptr);
    // Both views are JournalView, so a lookup by class answers with the first one, InGame.
    EXPECT_EQ(controller->GetViewState<JournalView>(), controller->GetViewState(MainUIState::InGame));

    Journal().clear();
    controller->SetState(MainUIState::InGame);
    controller->ReloadState(MainUIState::InGame);
    // ReloadState goes through None and back. With the first SetState that makes three changes of
    // three entries each, always overlay, view, report.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"overlay None>InGame", "enter InGame", "changed InGame",
                                                   "overlay InGame>None", "exit InGame", "changed None",
                                                   "overlay None>InGame", "enter InGame", "changed InGame"}));
    EXPECT_TRUE(controller->GetViewState(MainUIState::InGame)->gameObject()->activeSelf());
    EXPECT_EQ(logs.Count(LogType::Log, "FSM-MainUIState(PrevState:InGame CurrentState:None)"), 1);

    controller->SetState(MainUIState::LevelFailed);
    Journal().clear();
    controller->SetState(MainUIState::LevelFailed);
    // Setting the state that is already current does nothing: no callbacks, and the previous state
    // stays InGame instead of becoming LevelFailed.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(controller->PreviousState(), MainUIState::InGame);
    EXPECT_FALSE(controller->GetViewState(MainUIState::InGame)->gameObject()->activeSelf());
}

TEST_F(MainUIStatesTest, TheOverlayIsAnsweredOnlyAsItsOwnClass) {
    MainUIStatesController* controller = Make();
    EXPECT_NE(controller->GetCrossViewState<JournalOverlay>(), nullptr);
    // Make calls the overlay's object Overlay, so the name expected here is not one the test gave.
    EXPECT_EQ(controller->GetCrossViewState<CrossViewState>()->gameObject()->name, "CrossViewState");
    EXPECT_EQ(controller->GetCrossViewState<CrossViewState>()->_controller.Get(), controller);
    EXPECT_EQ(controller->GetCrossViewState<OtherOverlay>(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "MainUIStatesController: crossview state not found!"));

    logs.Clear();
    MainUIStatesController* bare = Make(false);
    EXPECT_EQ(bare->GetCrossViewState<OtherOverlay>(), nullptr);
    // With no overlay at all the lookup is a quiet null; the error is kept for an overlay of a
    // different class.
    EXPECT_FALSE(logs.Has(LogType::Error, "MainUIStatesController: crossview state not found!"));
}

TEST(InGameUIProgress, RoundsHalvesToEven) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: they go to the even
    // neighbours 12 and 38. Rounding halves up would give 13 for the first.
    for (const Case& c : {Case{0.0f, "0%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"},
                          Case{0.994f, "99%"}, Case{1.0f, "100%"}})
        EXPECT_EQ(InGameUI::ProgressText(c.progress), c.text) << c.progress;
}

class CrossViewTest : public FlowFixture {};

TEST_F(CrossViewTest, TheOverlayFollowsTheStateAndMarksTheCatOnceOnLevelThree) {
    gameData.levels = {LevelRemoteData("Main", "0,1,2,3,4")};
    LoadGame({{LevelType::Main, 5}});
    auto* cross = States()->GetCrossViewState<Tavrick::UI::States::CrossViewUI>();
    ASSERT_NE(cross, nullptr);
    // A null component counts as not shown, so a missing panel fails the check instead of crashing
    // the test.
    auto shown = [](auto* component) { return component && component->gameObject()->activeSelf(); };
    EXPECT_EQ(cross->_levelLabel->text(), "LEVEL 1");
    EXPECT_TRUE(shown(cross->GetCurrencyPanel()));
    EXPECT_TRUE(cross->_keysPanel->activeSelf());
    EXPECT_FALSE(cross->FlyUiElementEffect()->gameObject_()->activeSelf());

    Tap();
    Level()->failed.Invoke();
    // Failing the level hides the currency and keys panels but leaves the levels panel up.
    EXPECT_FALSE(shown(cross->GetCurrencyPanel()));
    EXPECT_FALSE(cross->_keysPanel->activeSelf());
    EXPECT_TRUE(cross->LevelsPanel()->activeSelf());

    // Uses count because operator[] would insert an empty catSave entry and so change the disk
    // being tested.
    EXPECT_EQ(saves->disk->count("catSave"), 0u);

    FreshGame();
    SavedOnLevel(3);
    LoadGame({{LevelType::Main, 5}});
    // FreshGame replaced the whole game, so the overlay has to be looked up again; the old pointer
    // belongs to the previous one.
    cross = States()->GetCrossViewState<Tavrick::UI::States::CrossViewUI>();
    EXPECT_EQ(cross->_levelLabel->text(), "LEVEL 3");
    EXPECT_TRUE(cross->CatSave->IsShowed);
    // The mark is written to disk as soon as level 3 is shown, with no save requested by the test.
    EXPECT_EQ((*saves->disk)["catSave"], R"({"IsShowed":true})");
    // A fresh attempt from level 3 on offers the meta room.
    EXPECT_TRUE(shown(cross->OpenMetaGameButton()));
}

}  // namespace
