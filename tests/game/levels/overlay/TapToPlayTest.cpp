/*
 * Tests the tap-to-play overlays and the week panel that one of them shows. The fixture builds the
 * overlay and its panel by hand, and the levels manager supplies the week and day from the saved
 * data. Show decides which panels appear, while Hide closes them and raises the tap event only
 * when asked to. The older overlay is tested with a simulated touch instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/levels/overlay/TapToPlay.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "tests/game/levels/LevelsFixture.h"
#include "ui/widgets/UniversalText.h"

namespace {

using namespace LevelsTest;
using Tavrick::WeekCounterPanel;
using Tavrick::Helpers::TapToPlay1;

// Text goes on first, so it is already there when UniversalText is added to the same object.
Tavrick::UI::UniversalText* MakeText(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::Text>();
    return object->AddComponent<Tavrick::UI::UniversalText>();
}

// Owns the sprite and the game data that the panel and the service locator refer to by raw
// pointer, so both last as long as the test.
class TapToPlayTest : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        disabled = std::make_unique<Engine::Sprite>();
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
    }

    // Builds five day images, each with its check mark as the first child. MarkedDays reads child
    // 0, so the mark has to stay first.
    WeekCounterPanel* MakeWeekPanel(Engine::Transform* parent) {
        Engine::GameObject* object = Engine::GameObject::Create("WeekPanel", parent);
        auto* panel = object->AddComponent<WeekCounterPanel>();
        panel->_weekTitle = MakeText("Title", object->transform());
        panel->_disabledDay = disabled.get();
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* day = Engine::GameObject::Create("Day" + std::to_string(i + 1), object->transform());
            Engine::GameObject::Create("Check", day->transform());
            panel->_days.push_back(day->AddComponent<Engine::Image>());
        }
        return panel;
    }

    // The root is inactive while the fields are assigned, so the overlay wakes up complete. Hiding
    // it at the end gives each test a closed overlay, with no tap reported.
    TapToPlay1* MakeOverlay() {
        Engine::GameObject* root = Engine::GameObject::Create("TapToPlay");
        root->SetActive(false);
        auto* overlay = root->AddComponent<TapToPlay1>();
        overlay->tapToPlayUI = Engine::GameObject::Create("Overlay", root->transform());
        overlay->UpgradePanel = Engine::GameObject::Create("UpgradePanel", root->transform());
        overlay->label = MakeText("Label", root->transform());
        overlay->_weeksPanel = MakeWeekPanel(root->transform());
        overlay->_checkUI = true;
        root->SetActive(true);
        overlay->Hide(false);
        return overlay;
    }

    // Adds up the active flags of the check marks. activeSelf looks at the mark's own flag, so the
    // count also works while the panel is hidden.
    static int MarkedDays(const WeekCounterPanel& panel) {
        int marked = 0;
        for (const auto& day : panel._days) marked += day->transform()->GetChild(0)->gameObject()->activeSelf();
        return marked;
    }

    std::unique_ptr<Engine::Sprite> disabled;
    OrderOnlyGameData gameData;
};

// The saved week data is written before the manager is made. Week 2 and day 3 must give the title
// "Week 2" and three marked days.
TEST_F(TapToPlayTest, AFreshAttemptShowsTheWeekPanel) {
    (*saves->disk)["week-leveldata"] = R"({"currentWeek":2,"currentDay":3})";
    MakeManager({{{LevelType::Main, 5}}, {}});
    TapToPlay1* overlay = MakeOverlay();
    EXPECT_EQ(TapToPlay1::Instance(), overlay);
    // Set beforehand, so that Show has something to clear.
    overlay->disableTapToPlay = true;
    overlay->Show(true, "TAP TO PLAY", true);
    EXPECT_TRUE(overlay->tapToPlayUI->activeSelf());
    EXPECT_TRUE(overlay->UpgradePanel->activeSelf());
    EXPECT_FALSE(overlay->disableTapToPlay);
    WeekCounterPanel& panel = *overlay->_weeksPanel;
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_EQ(panel._weekTitle->text(), "Week 2");
    EXPECT_EQ(MarkedDays(panel), 3);
    // Index 2 is day 3, the current day, which keeps its normal sprite. Index 3 is day 4, still to
    // come, and gets the disabled one.
    EXPECT_EQ(panel._days[2]->overrideSprite(), nullptr);
    EXPECT_EQ(panel._days[3]->overrideSprite(), disabled.get());
    EXPECT_TRUE(overlay->IsFirstTap());

    int taps = 0;
    auto sub = overlay->OnTapEvent.Subscribe([&] { ++taps; });
    overlay->Hide(false);
    EXPECT_FALSE(overlay->tapToPlayUI->activeSelf());
    EXPECT_FALSE(overlay->UpgradePanel->activeSelf());
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_EQ(taps, 0);
    // The overlay is already hidden here, yet the event is raised: it depends on the argument and
    // not on a change of visibility.
    overlay->Hide(true);
    EXPECT_EQ(taps, 1);
}

// Here no panel may open and the tap does not count as the first one, although the overlay itself
// is shown.
TEST_F(TapToPlayTest, AnyOtherLabelLeavesTheWeekPanelHidden) {
    MakeManager({{{LevelType::Main, 5}}, {}});
    TapToPlay1* overlay = MakeOverlay();
    overlay->Show(true, "CONTINUE", false);
    EXPECT_FALSE(overlay->_weeksPanel->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->UpgradePanel->activeSelf());
    EXPECT_FALSE(overlay->IsFirstTap());
}

// Day 5 is the last of the week, so completing it moves week 2, day 5 on to week 3, day 1: a new
// title and a single mark.
TEST_F(TapToPlayTest, AWonLevelOnTheLastDayTurnsThePanelToTheNextWeek) {
    (*saves->disk)["week-leveldata"] = R"({"currentWeek":2,"currentDay":5})";
    LevelsManager* manager = MakeManager({{{LevelType::Main, 5}}, {}});
    int week = 0, day = 0;
    manager->DayComplete(week, day);
    WeekCounterPanel* panel = MakeWeekPanel(nullptr);
    // The day comes first here, while DayComplete fills in the week first. Both are ints, so the
    // compiler would not notice a swap.
    panel->ShowLevelProgress(day, week);
    EXPECT_EQ(panel->_weekTitle->text(), "Week 3");
    EXPECT_EQ(MarkedDays(*panel), 1);
}

// The object is active, so the component checks its setup as soon as it is added and the error is
// logged without a step.
TEST_F(TapToPlayTest, WithoutOverlayObjectTheSetupIsReported) {
    Engine::GameObject::Create("Broken")->AddComponent<TapToPlay1>();
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "TapToPlay wrong setup"));
}

// The first step runs without input and must raise nothing, which shows that the event comes from
// the touch and not from being shown.
TEST_F(TapToPlayTest, TheOlderOverlayHidesOnTheFirstTouch) {
    Engine::GameObject* root = Engine::GameObject::Create("OldTapToPlay");
    root->SetActive(false);
    auto* overlay = root->AddComponent<Tavrick::Helpers::TapToPlay>();
    overlay->tapToPlayUI = Engine::GameObject::Create("Overlay", root->transform());
    root->SetActive(true);
    overlay->Show(true, "TAP TO PLAY");
    int taps = 0;
    auto sub = overlay->OnTapEvent.Subscribe([&] { ++taps; });
    Step();
    EXPECT_EQ(taps, 0);
    Engine::Input::Simulated().Tap(0, {100, 100});
    Step();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(overlay->tapToPlayUI->activeSelf());
}

}  // namespace
