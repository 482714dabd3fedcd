/*
 * Exercises the UI controls (toggle, slider, dropdown, input field) and the alpha cross-fade of an
 * image through simulated touches and typing as well as direct setter calls. Each control is
 * assembled in code from elements placed by centre and size in screen units, so the touch points
 * follow from that layout. A listener gathers the notifications in a vector, and comparing the
 * whole vector shows both the values sent and that nothing extra was sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/ui/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

class ControlsTest : public UiTest {
protected:
    void Tap(Vector2 at) { Touch(at); }
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesOnlyOnChange) {
    GameObject* go = Element("toggle", {100, 100}, {50, 50});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    GameObject* mark = Element("mark", {100, 100}, {20, 20}, go->transform());
    auto* markImage = mark->AddComponent<Image>();
    // The mark lies on top of the toggle, so it is taken out of raycasts and the touch lands on
    // the toggle's own image.
    markImage->raycastTarget = false;
    toggle->graphic = markImage;
    std::vector<bool> seen;
    toggle->onValueChanged.SubscribeForever([&](bool v) { seen.push_back(v); });

    EXPECT_TRUE(toggle->isOn());
    Tap({100, 100});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(markImage->canvasRendererAlpha(), 0.0f);
    // The silent setter turns the toggle on again, so the SetIsOn(true) after it changes nothing.
    // Neither sends a notification, and the one from the touch stays alone in the list.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(markImage->canvasRendererAlpha(), 1.0f);

    // A toggle that is not interactable ignores the touch and keeps its value.
    toggle->SetInteractable(false);
    Tap({100, 100});
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointerAlongItsArea) {
    GameObject* go = Element("slider", {400, 300}, {200, 20});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    GameObject* area = Element("area", {400, 300}, {0, 0}, go->transform());
    auto* areaRt = static_cast<RectTransform*>(area->transform());
    // Anchors from corner to corner with no extra size stretch the area over the whole slider, so
    // it spans x from 300 to 500 and a pointer at x means (x - 300) / 200 of the range.
    areaRt->SetAnchorMin({0, 0});
    areaRt->SetAnchorMax({1, 1});
    areaRt->SetSizeDelta({0, 0});
    GameObject* handle = Element("handle", {400, 300}, {10, 0}, area->transform());
    auto* handleRt = static_cast<RectTransform*>(handle->transform());
    slider->handleRect = handleRt;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.SubscribeForever([&](float v) { seen.push_back(v); });

    // Out of range values are clamped before they are stored, so listeners hear 10 and not 25.
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The handle is placed through its anchors, as a share of the area: 3 of 10 is 0.3.
    EXPECT_FLOAT_EQ(handleRt->anchorMin().x, 0.3f);

    // A press at a quarter of the area sets 2.5 → 2 (whole numbers, halves to even); the drag
    // carries it on without waiting for the drag threshold.
    sim.TouchDown(0, {350, 300});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // Two units are enough to change the value: (352 - 300) / 200 * 10 = 2.6, which rounds to 3.
    sim.TouchMove(0, {352, 300});
    Step();
    // (460 - 300) / 200 * 10 = 8.
    sim.TouchMove(0, {460, 300});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 8);
    sim.TouchUp(0);
    Step();
    // One entry for each change: 10 and 3 from the setters, 2 from the press, 3 and 8 from the
    // drag. Releasing the touch adds nothing.
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 2, 3, 8}));

    slider->direction = Slider::Direction::RightToLeft;
    slider->wholeNumbers = false;
    slider->SetNormalizedValue(0.25f);
    EXPECT_NEAR(handleRt->anchorMin().x, 0.75f, 1e-5f);  // measured from the right
}

TEST_F(ControlsTest, DropdownClampsItsValueAndShowsTheChosenOption) {
    GameObject* go = Element("dropdown", {100, 100}, {160, 30});
    go->AddComponent<Image>();
    auto* dropdown = go->AddComponent<Dropdown>();
    GameObject* label = Element("label", {100, 100}, {160, 30}, go->transform());
    auto* caption = label->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> seen;
    dropdown->onValueChanged.SubscribeForever([&](int v) { seen.push_back(v); });

    dropdown->SetValue(3);  // no options: stays 0
    EXPECT_EQ(dropdown->value(), 0);
    // Adding options shows the current one in the caption at once but sends no notification, as
    // the value is still 0.
    dropdown->AddOptions(std::vector<std::string>{"Coins", "Gems", "Keys"});
    EXPECT_EQ(caption->text(), "Coins");
    // Past the end the value falls to the last option, index 2, and below zero to the first.
    // Listeners get the clamped index.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Keys");
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));

    Tap({100, 100});
    EXPECT_TRUE(dropdown->IsExpanded());
    // Clearing works while the list is open. The value goes back to 0 and the caption empties
    // without a notification, so the count stays at two.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(seen.size(), 2u);
}

// Walks through opening the list, choosing by touch, closing it with a second touch on the
// control, and opening it again to choose another item.
TEST_F(ControlsTest, AnOpenDropdownListsItsOptionsAndATouchChooses) {
    GameObject* go = Element("dropdown", {100, 400}, {160, 30});
    go->AddComponent<Image>();
    auto* dropdown = go->AddComponent<Dropdown>();
    auto* caption = Element("label", {100, 400}, {160, 30}, go->transform())->AddComponent<Text>();
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"English", "Russian", "French"});
    // Something else on the screen where the list opens: the list lies on top of it.
    Element("under", {100, 340}, {300, 100})->AddComponent<Image>();
    std::vector<int> seen;
    dropdown->onValueChanged.SubscribeForever([&](int v) { seen.push_back(v); });

    Tap({100, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->transform()->childCount(), 3);
    // The number in the item's name is its index from 0, and its first child carries the visible
    // text.
    EXPECT_EQ(list->transform()->GetChild(1)->gameObject()->name, "Item 1: Russian");
    EXPECT_EQ(list->transform()->GetChild(1)->GetChild(0)->GetComponent<Text>()->text(), "Russian");

    // The items lie one below the other under the control, 30 high each.
    Tap({100, 340});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "Russian");
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(dropdown->List(), nullptr);

    // A click on the control closes an open list unchanged; the list is built anew each time.
    Tap({100, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({100, 400});
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap({100, 400});
    // The control reaches down to 400 - 15 = 385, so the items are centred at 370, 340 and 310.
    // This touch hits the third one, and the touch at 340 above hit the second.
    Tap({100, 310});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Two frames pass before counting, so that closed lists have time to go; the child left is the
    // caption's label.
    StepFrames(2);
    EXPECT_EQ(go->transform()->childCount(), 1) << "closed lists are gone";
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocusedAndEndsOnReturn) {
    GameObject* go = Element("field", {100, 100}, {200, 40});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    GameObject* label = Element("text", {100, 100}, {200, 40}, go->transform());
    auto* text = label->AddComponent<Text>();
    text->raycastTarget = false;
    field->textComponent = text;
    std::vector<std::string> changes, ends;
    field->onValueChanged.SubscribeForever([&](std::string v) { changes.push_back(v); });
    field->onEndEdit.SubscribeForever([&](std::string v) { ends.push_back(v); });

    // Typing with no focus must be dropped, not kept back and put into the field once it is
    // touched.
    sim.Type("ignored");
    Step();
    EXPECT_EQ(field->text(), "");

    Tap({100, 100});
    EXPECT_TRUE(field->isFocused());
    sim.Type("ab\xC3\xA9");  // "abé"
    Step();
    // The backspace removes the last letter as a whole although it takes two bytes in UTF-8, then
    // c is added and the line break ends the editing without becoming part of the text.
    sim.Type("\bc\n");
    Step();
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(text->text(), "abc");
    EXPECT_FALSE(field->isFocused());
    // One notification for each frame with a change: the state "ab" between backspace and c is not
    // reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab\xC3\xA9", "abc"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
}

TEST_F(ControlsTest, InputFieldContentTypesAndLimitFilterText) {
    GameObject* go = Element("field", {100, 100}, {200, 40});
    auto* field = go->AddComponent<InputField>();
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string in, out;
    };
    // A limit of 0 means no limit. A minus counts only in front, and a second decimal point is
    // dropped. Signs that are filtered out do not use up the limit, so the pin still gets its four
    // digits. The limit counts characters and not bytes: three letters are kept in the last case
    // although they take four bytes.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Pin, 4, "12-345", "1234"},
        {InputField::ContentType::Alphanumeric, 0, "ab c_9", "abc9"},
        {InputField::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // The field has no focus here, so this shows that text set from code is filtered by the
        // same rules.
        field->SetText(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
}

TEST_F(ControlsTest, CrossFadeAlphaRunsInScaledOrUnscaledTime) {
    GameObject* go = Element("img", {100, 100}, {10, 10});
    auto* image = go->AddComponent<Image>();
    Time::timeScale = 0.0f;
    // The last argument tells the fade to ignore the time scale, so it ends after 0.1 s of real
    // time although scaled time stands still.
    image->CrossFadeAlpha(0.0f, 0.1f, true);
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), 0.0f);
    // This fade runs in scaled time and makes no progress while the scale is 0.
    image->CrossFadeAlpha(1.0f, 0.1f, false);
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), 0.0f);
    Time::timeScale = 1.0f;
    // The first frame with running time covers 0.05 of 0.1 s, so the alpha is half way. The frames
    // spent at scale 0 are not added.
    Step(0.05f);
    EXPECT_NEAR(image->canvasRendererAlpha(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Engine
