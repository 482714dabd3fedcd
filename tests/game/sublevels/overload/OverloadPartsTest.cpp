/*
 * Tests the overload level's progress panel, text hints and settings apart from a played attempt.
 * The two interface parts come from fresh copies of the interface template and are driven by
 * direct calls, with frames stepped only to let their animations run. The settings are tested once
 * with bad values, which must be replaced or left out, and once as shipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/sublevels/overload/OverloadFixture.h"

namespace {

using namespace SublevelsTest;

using OverloadPartsTest = OverloadFixture;

TEST_F(OverloadPartsTest, TheTrucksUseTheLastSlotsAndTheirTicksCountFromThere) {
    Engine::GameObject* ui = Engine::Instantiate(*settings->overloadUIPrefab);
    auto* panel = ui->GetComponentInChildren<OverloadProgressPanel>(true);
    const int slots = static_cast<int>(panel->_cars.size());
    ASSERT_GE(slots, 4);
    for (const OverloadCarSlot& slot : panel->_cars) EXPECT_FALSE(slot.element->activeSelf());

    struct Case {
        int count;
        int active;
    };
    // Slots are filled from the end, so three trucks light the last three. More trucks than slots
    // light them all, and none leaves the panel's width untouched. The width is looked up by the
    // number of active slots, not by their position: three trucks use the size stored in entry 2.
    for (const Case& c : std::vector<Case>{{3, 3}, {1, 1}, {slots + 2, slots}, {0, 0}}) {
        SCOPED_TRACE(c.count);
        const float before = panel->_panel->sizeDelta().x;
        panel->SetCars(c.count);
        EXPECT_EQ(panel->_maxActive, c.active);
        for (int i = 0; i < slots; ++i)
            EXPECT_EQ(panel->_cars[i].element->activeSelf(), i >= slots - c.count) << i;
        const float width = c.active > 0 ? panel->_cars[c.active - 1].sizeParent.x : before;
        EXPECT_FLOAT_EQ(panel->_panel->sizeDelta().x, width);
    }
    panel->SetCars(3);
    // Truck 0 of three is slot slots - 3. The two calls after it name trucks outside 0..2 and must
    // change no tick.
    panel->SetProgress(0);
    panel->SetProgress(3);  // no such truck
    panel->SetProgress(-1);
    // Lets the tick's animation finish, so that its colour and scale have reached their end
    // values.
    StepSeconds(0.7);
    EXPECT_EQ(panel->_cars[slots - 3].check->color(), Engine::Color::white());
    EXPECT_EQ(panel->_cars[slots - 2].check->color(), panel->_disabledColor);
    EXPECT_EQ(panel->_cars[slots - 1].check->color(), panel->_disabledColor);
    EXPECT_EQ(panel->_cars[slots - 3].check->transform()->localScale(), Engine::Vector3(1, 1, 1));
}

TEST_F(OverloadPartsTest, AHintPopsStandsFadesAndCallsBackAfterTwoAndAHalfDurations) {
    Engine::GameObject* ui = Engine::Instantiate(*settings->overloadUIPrefab);
    auto* hints = ui->GetComponentInChildren<OberloadTextHints>(true);
    Step();
    EXPECT_FALSE(hints->_prefectLabel->gameObject()->activeSelf());
    int called = 0;
    hints->ShowAlmostThere(1.0f, [] {});
    // Times with a duration of 1: the label grows from half size to full within about 1 s, is
    // partly faded at 2.25 s, and has called back with alpha 0 by 2.55 s.
    hints->ShowPerfect(1.0f, [&] { ++called; });  // replaces the first, whose callback is dropped
    EXPECT_FALSE(hints->_almostThereLabel->gameObject()->activeSelf());
    EXPECT_TRUE(hints->_prefectLabel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(hints->_prefectLabel->transform()->localScale().x, 0.5f);
    StepSeconds(1.05);
    EXPECT_NEAR(hints->_prefectLabel->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hints->_prefectLabel->color().a, 1.0f);
    StepSeconds(1.2);
    EXPECT_LT(hints->_prefectLabel->color().a, 1.0f);
    EXPECT_EQ(called, 0);
    StepSeconds(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(hints->_prefectLabel->color().a, 0.0f, 1e-3f);
}

TEST_F(OverloadPartsTest, OutsideSettingsAreMadeSafeOneLineEach) {
    OverloadSettings s;
    // One usable truck among faulty entries. Its saved progress and overload flag must be cleared,
    // or an attempt would start with a truck already filled or burst.
    ASSERT_TRUE(s.FromJsonOverwrite(R"({"fillSpeed": -1, "textHintDuration": 1e30, "levels": [
        {"waterTankMaxFill": 0.5, "subLevels": [{"maxFill": 0.5, "progressFill": 0.4, "isOverLoaded": true},
                                                {"maxFill": 0}, {"maxFill": 2.5}]},
        {"waterTankMaxFill": -0.2, "subLevels": [{"maxFill": 0.5}]},
        {"waterTankMaxFill": 0.5, "subLevels": []}
    ]})"));
    s.Sanitize("test");
    EXPECT_FLOAT_EQ(s.fillSpeed, 0.1f);
    EXPECT_FLOAT_EQ(s.textHintDuration, 1.0f);
    ASSERT_EQ(s.levels.size(), 1u);
    ASSERT_EQ(s.levels[0].subLevels.size(), 1u);
    EXPECT_FLOAT_EQ(s.levels[0].subLevels[0].progressFill, 0.0f);
    EXPECT_FALSE(s.levels[0].subLevels[0].isOverLoaded);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "OverloadSettings test: level 1 left out (tank)"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "OverloadSettings test: level 2 left out (no trucks)"));
    // The messages count positions in the input: the third truck is still called 2 although the
    // one before it was left out.
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "OverloadSettings test: level 0 truck 1 left out"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "OverloadSettings test: level 0 truck 2 left out"));
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Warning, "OverloadSettings test: fillSpeed out of range"));
}

TEST_F(OverloadPartsTest, TheShippedSublevelsCanAllBeWonAndTheirTemplatesAreRegistered) {
    auto* shipped = Engine::Resources::Load<OverloadSettings>("Sublevels/OverloadSettings");
    ASSERT_NE(shipped, nullptr);
    ASSERT_GE(shipped->levels.size(), 3u);
    EXPECT_NE(shipped->truckPrefab.Get(), nullptr);
    EXPECT_NE(shipped->overloadUIPrefab.Get(), nullptr);
    for (const H2OTruckLevelModel& level : shipped->levels) {
        float capacity = 0;
        for (const H2OTruckModel& truck : level.subLevels) capacity += truck.maxFill;
        // The tank starts with at most 1, so trucks that hold 1 together can take all of it
        // whatever fill was authored.
        EXPECT_GE(capacity, 1.0f);  // less could never empty the tank
    }
    // Without this check a shipped level that was dropped as faulty could go unnoticed, since only
    // the remaining ones are looped over above.
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Warning, "OverloadSettings"));
}

}  // namespace
