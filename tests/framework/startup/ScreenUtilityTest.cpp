/*
 * Sets the size, dpi and rotation switches of the screen by hand and checks what the utility makes
 * of them: phone or tablet by diagonal, one report for each change of size, and auto-rotation that
 * is locked and restored. The diagonal needs no instance. Subscribing and rotation go through the
 * instance that a component on a game object provides, and without one they are refused with a log
 * line.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/startup/ScreenUtility.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Engine::Screen;
using Tavrick::Utils::ScreenUtility;

namespace {

class ScreenUtilityTest : public ServiceFixture {};

TEST_F(ScreenUtilityTest, PhoneOrTabletByDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    };
    // The diagonal is the root of w² + h², divided by the dpi: for 1080 x 2340 at 400 that is
    // about 2577 / 400 = 6.44. A tablet is larger than 7.0 inches, and the height of 0 in the
    // third case makes 420 / 60 hit the limit exactly, which still counts as a phone.
    const Case cases[] = {
        {1080, 2340, 400, false},  // about 6.44 in
        {1600, 2560, 240, true},   // about 12.58 in
        {420, 0, 60, false},       // exactly 7.0 in
        {1080, 1920, 0, true},     // no dpi: infinite diagonal
    };
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        Screen::dpi = c.dpi;
        EXPECT_EQ(ScreenUtility::IsTablet(), c.tablet) << c.w << "x" << c.h << " at " << c.dpi;
    }
    // The loop left the values of its last case behind, so the phone is set up again.
    Screen::width = 1080;
    Screen::height = 2340;
    Screen::dpi = 400;
    EXPECT_NEAR(ScreenUtility::DeviceDiagonalSizeInInches(), 6.44f, 0.01f);
}

TEST_F(ScreenUtilityTest, WithoutInstanceSubscribingAndRotationAreRefused) {
    int calls = 0;
    Engine::Subscription sub = ScreenUtility::SubscribeToScreenChangeEvent([&] { ++calls; });
    EXPECT_TRUE(logs.Has(
        LogType::Error,
        "ScreenUtility : Can't subscribe to screenSizeChangedEvent because no instance of ScreenUtility "
        "in Loader"));
    EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
    ScreenUtility::SetAllowScreenAutoRotation(false);
    // One line from the getter and one from the setter; the subscription logged its error instead.
    EXPECT_EQ(logs.Count(LogType::Log, "ScreenUtility Instance not installed"), 2);
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft);
}

TEST_F(ScreenUtilityTest, SizeChangeIsReportedOnceAfterItsFrame) {
    auto* screen = Engine::GameObject::Create("ScreenUtility")->AddComponent<ScreenUtility>();
    // Gives the utility a frame with the old size, against which the swap can show as a change.
    Step();
    ASSERT_EQ(ScreenUtility::Instance(), screen);
    int calls = 0;
    Engine::Subscription sub = ScreenUtility::SubscribeToScreenChangeEvent([&] { ++calls; });
    // Width and height change together and must give one call, not two.
    std::swap(Screen::width, Screen::height);
    StepSeconds(0.05);
    EXPECT_EQ(calls, 1);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    // Ends the subscription, so the next swap is no longer reported here.
    sub.Reset();
    std::swap(Screen::width, Screen::height);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenUtilityTest, RotationBlocksLockAndRestore) {
    Screen::width = 1080;
    Screen::height = 2340;
    Screen::dpi = 400;  // a phone
    auto* go = Engine::GameObject::Create("ScreenUtility");
    auto* screen = go->AddComponent<ScreenUtility>();
    // Both flags are set before the first step, which applies them. On a phone just the first one
    // counts: landscape is blocked, and portrait stays open despite the tablet flag.
    screen->BlockLandscapeRotatePhone = true;
    screen->BlockPortraitRotateTablet = true;
    Step();
    EXPECT_TRUE(Screen::autorotateToPortrait);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToLandscapeRight);

    ScreenUtility::SetAllowScreenAutoRotation(true);  // already allowed: untouched
    EXPECT_TRUE(Screen::autorotateToPortrait);

    std::swap(Screen::width, Screen::height);  // held in landscape
    // Landscape is blocked on this phone, so the lock falls on portrait although the screen is
    // held in landscape.
    ScreenUtility::SetAllowScreenAutoRotation(false);
    EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
    EXPECT_TRUE(Screen::autorotateToPortrait);
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToLandscapeRight);

    // Changed by hand during the lock, so that the true expected below must come from the
    // remembered permissions and not from a value left in place.
    Screen::autorotateToPortrait = false;
    ScreenUtility::SetAllowScreenAutoRotation(true);
    EXPECT_TRUE(Screen::autorotateToPortrait) << "restored to the remembered permissions";
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
}

}  // namespace
