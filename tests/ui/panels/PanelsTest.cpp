// The currency panel, the settings panels and the canvas helpers.

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/config/GameSettings.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/CanvasHelpers.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/panels/SettingsPanels.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::UI::CurrencyPanel;

namespace {

// Exercises the currency label, the drag threshold scaling, the saved dropdown texts and the
// sliding settings panel. The currency tests share one wallet and one label: a change made through
// the wallet reaches the panel, which counts the label towards the new balance over several frames
// or, in fly mode, waits to be told the progress. The other tests build their own objects and read
// the result from engine state, stored preferences or the game settings.
class PanelsTest : public UiFixture {
protected:
    CurrencyPanel* MakePanel(bool flyMode = false) {
        // The wallet is bound before the panel exists, so the panel finds it when it first looks
        // up the balance.
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Engine::BuildScope build;
        Engine::GameObject* go = UiChildWith("Coins");
        go->AddComponent<Engine::Text>();
        label = go->AddComponent<Tavrick::UI::UniversalText>();
        auto* panel = go->AddComponent<CurrencyPanel>();
        panel->_label = label;
        // This text ends up in front of the number: a balance of 100 reads "$100".
        panel->_postFix = "$";
        panel->SetUpdateFromFlyElements(flyMode);
        return panel;
    }
    // Goes through the wallet's own call so that the panel is told of the change. Writing to
    // wallet.balances, as the tests do beforehand, just sets the starting amount.
    void Add(int amount, CURRENCY c = CURRENCY::Coins) { wallet.AddCurrency(c, amount, REASON::Buy, "", PLACE::Shop); }

    FakeWallet wallet;
    Tavrick::UI::UniversalText* label = nullptr;
};

TEST_F(PanelsTest, ShowsAtMostTheLimit) {
    wallet.balances[CURRENCY::Coins] = 12345;
    MakePanel();
    Step();
    EXPECT_EQ(label->text(), "$9999");
}

TEST_F(PanelsTest, CountsWithATweenRoundingDown) {
    wallet.balances[CURRENCY::Coins] = 100;
    MakePanel();
    Step();
    Add(50);
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i) {
        Step();
        // Drops the leading "$" so that the rest parses as a number.
        shown.push_back(std::stoi(label->text().substr(1)));
    }
    // The count may pause on a value but must not step back. Entry 10 still being below 150 shows
    // that the label counted up and did not jump.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 150);
    EXPECT_LT(shown[10], 150);
    Add(7, CURRENCY::Vip);  // another currency
    StepSeconds(1);
    EXPECT_EQ(label->text(), "$150");
}

TEST_F(PanelsTest, AChangeDuringACountReplacesIt) {
    wallet.balances[CURRENCY::Coins] = 100;
    MakePanel();
    Step();
    Add(50);
    // Five frames in, the count towards 150 is still running.
    StepFrames(5);
    wallet.RemoveCurrency(CURRENCY::Coins, 30, REASON::Buy, "", PLACE::Shop);
    StepSeconds(1);
    // 100 + 50 - 30 = 120. The first count has to be dropped, or it could write 150 over the newer
    // value.
    EXPECT_EQ(label->text(), "$120");
}

TEST_F(PanelsTest, FollowsFlightsWhileInFlyMode) {
    wallet.balances[CURRENCY::Coins] = 100;
    CurrencyPanel* panel = MakePanel(true);
    Step();
    Add(50);
    StepSeconds(1);
    // In fly mode a gain leaves the label alone until a flight reports progress.
    EXPECT_EQ(label->text(), "$100");
    struct Case {
        float progress;
        const char* shown;
    };
    // Progress runs from the shown 100 to the balance of 150 and is clamped to 0..1. Half way
    // gives 125; 0.01 gives 100.5, which is rounded down to 100; 3.0 counts as 1 and -1.0 as 0.
    for (const Case& c : {Case{0.5f, "$125"}, Case{0.01f, "$100"}, Case{1.0f, "$150"}, Case{3.0f, "$150"},
                          Case{-1.0f, "$100"}}) {
        panel->UpdateFromFly(c.progress);
        EXPECT_EQ(label->text(), c.shown) << c.progress;
    }
    wallet.balances[CURRENCY::Coins] = 150;
    wallet.RemoveCurrency(CURRENCY::Coins, 50, REASON::Buy, "", PLACE::Shop);  // shown even in fly mode
    StepSeconds(1);
    EXPECT_EQ(label->text(), "$100");
    panel->SetUpdateFromFlyElements(false);
    panel->UpdateFromFly(0.5f);  // ignored outside fly mode
    EXPECT_EQ(label->text(), "$100");
}

TEST_F(PanelsTest, DragThresholdFollowsScreenDensity) {
    struct Case {
        float dpi;
        int threshold, expected;
    };
    // The threshold is scaled by dpi / 160 and cut to a whole number: 480 gives 10 * 3 = 30 and
    // 420 gives 26.25, so 26. At 120 the result would be 7.5, but the threshold is not lowered
    // below its starting 10.
    for (const Case& c : {Case{480, 10, 30}, Case{120, 10, 10}, Case{160, 10, 10}, Case{420, 10, 26}}) {
        Engine::Screen::dpi = c.dpi;
        Engine::EventSystem::current().pixelDragThreshold = c.threshold;
        UiChildWith("EventSystem")->AddComponent<Tavrick::UI::EventSystemDragThresholdNormaliser>();
        Step();
        EXPECT_EQ(Engine::EventSystem::current().pixelDragThreshold, c.expected) << c.dpi;
    }
    EXPECT_TRUE(logs.Has(LogType::Log, "Current event system drag: 30"));
}

TEST_F(PanelsTest, RemembersTextsOldestFirstUpToTheLimit) {
    // Stored before the saver is created, so its first load meets broken JSON. It must warn and
    // start with an empty list.
    Engine::PlayerPrefs::SetString("DropDownSave", "{not json");
    Tavrick::UI::DropdownInputFieldSaver* saver;
    Engine::InputField* field;
    Engine::Dropdown* dropdown;
    {
        Engine::BuildScope build;
        Engine::GameObject* go = UiChildWith("Saver");
        go->AddComponent<Engine::Image>();
        dropdown = go->AddComponent<Engine::Dropdown>();
        saver = go->AddComponent<Tavrick::UI::DropdownInputFieldSaver>();
        field = UiChildWith("Field")->AddComponent<Engine::InputField>();
        saver->_saveTextField = field;
        saver->_saveCount = 3;
    }
    Step();
    EXPECT_TRUE(saver->Values().empty());
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "DropdownInputFieldSaver: unreadable"));
    // With a limit of 3, the empty text is skipped and a repeated one moves to the end. The list
    // goes a; a b; a b; b a; b a c; and then d pushes out the oldest, b, which leaves a c d.
    for (const char* text : {"a", "b", "", "a", "c", "d"}) {
        field->SetText(text);
        saver->SaveCurrentChoice();
    }
    EXPECT_EQ(saver->Values(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("DropDownSave"), R"({"Values":["a","c","d"]})");
    dropdown->AddOptions(std::vector<std::string>{"x", "y"});
    // Choosing an option copies its text into the input field.
    dropdown->SetValue(1);
    EXPECT_EQ(field->text(), "y");
}

TEST_F(PanelsTest, SettingsDropDownOpensAndClosesWithItsToggles) {
    // The toggles take their first state from the settings, so these are reset to have taptic on
    // and sounds off below.
    Tavrick::GameSettings::ResetForTests();
    using Tavrick::UI::CustomButton::CustomButton;
    using Tavrick::UI::CustomButton::CustomToggle;
    Tavrick::UI::DropDownSettingsPanel* panel;
    CustomToggle *taptic, *sounds;
    CustomButton* button;
    {
        Engine::BuildScope build;
        auto makeToggle = [this](const char* name) {
            Engine::GameObject* go = UiChildWith(name);
            go->AddComponent<Engine::Image>();
            go->AddComponent<Engine::Button>();
            return go->AddComponent<CustomToggle>();
        };
        Engine::GameObject* buttonGo = UiChildWith("Settings");
        // The height matters: the open panel uses it as the distance between rows.
        RectOf(buttonGo)->SetSizeDelta({100, 80});
        buttonGo->AddComponent<Engine::Image>();
        buttonGo->AddComponent<Engine::Button>();
        button = buttonGo->AddComponent<CustomButton>();
        taptic = makeToggle("Taptic");
        sounds = makeToggle("Sounds");
        panel = UiChildWith("Panel")->AddComponent<Tavrick::UI::DropDownSettingsPanel>();
        panel->settingsButton = button;
        panel->tapticToggle = taptic;
        panel->soundsToggle = sounds;
    }
    Step();
    EXPECT_FALSE(taptic->gameObject()->activeSelf());
    EXPECT_TRUE(taptic->IsOn());
    EXPECT_FALSE(sounds->IsOn());
    Engine::PointerEventData click;
    button->OnPointerClick(click);
    // The flag and the toggles' visibility change within the click itself; the positions follow
    // over the next frames.
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_TRUE(taptic->gameObject()->activeSelf());
    StepSeconds(0.5);
    // Each row lies one button height of 80 further down, with an offset of 2: -78 for the first
    // toggle and -158 for the second.
    EXPECT_NEAR(RectOf(taptic->gameObject())->anchoredPosition().y, 2 - 80, 0.01);
    EXPECT_NEAR(RectOf(sounds->gameObject())->anchoredPosition().y, 2 - 160, 0.01);
    button->OnPointerClick(click);
    StepFrames(3);
    button->OnPointerClick(click);  // opens again mid-slide: the closing never completes
    button->OnPointerClick(click);
    StepSeconds(0.6);
    EXPECT_FALSE(panel->IsOpened());
    // The toggles are switched off when the closing slide ends, so the last click has to win over
    // the interrupted slides before it.
    EXPECT_FALSE(taptic->gameObject()->activeSelf());
    EXPECT_FALSE(sounds->gameObject()->activeSelf());
    // Changing a toggle writes through to the game settings, even while the panel is closed.
    sounds->SelectAndNotify(true);
    EXPECT_TRUE(Tavrick::GameSettings::Instance().SfxOn());
}

}  // namespace
