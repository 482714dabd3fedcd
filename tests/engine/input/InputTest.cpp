/*
 * Feeds touches, mouse, keys and text to a simulated device, steps the engine and reads what Input
 * reports for that frame. The order matters throughout: an event is queued first, a Step() takes
 * it into the frame, and the checks come after. Presses, releases, typed text and pointer movement
 * belong to a single frame, so a further Step() without new events must clear them. The last test
 * swaps the simulated device for a driver of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public EngineTest {
protected:
    // Bound while the fixture object is constructed, which is before SetUp() runs.
    SimulatedInput& sim = Input::Simulated();
};

TEST_F(InputTest, TouchPhasesFollowTheFingerFromBeganToEnded) {
    sim.TouchDown(3, {10, 20});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    sim.TouchMove(3, {15, 18});
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(15, 18));
    // The delta is measured from the previous frame: (15,18) minus (10,20) is (5,-2). The raw
    // position stays where the finger first went down.
    EXPECT_EQ(t.deltaPosition, Vector2(5, -2));
    EXPECT_EQ(t.rawPosition, Vector2(10, 20));

    sim.TouchUp(3);
    Step();
    // A lifted finger stays in the list for one more frame, at its last position, so that code
    // polling once a frame can see it end.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 18));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersKeepTheirOrderAndACancelledTouchEndsAsCancelled) {
    sim.TouchDown(0, {1, 1});
    sim.TouchDown(1, {2, 2});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // The cancelled finger keeps index 0 during its last frame. After that finger 1 moves from
    // index 1 to index 0, so a touch has to be followed by its fingerId and not by its index.
    sim.TouchCancel(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndAnswersADefaultTouch) {
    Step();
    Touch t = Input::GetTouch(2);
    // Zero is also the id of a real finger in other tests, so the id alone does not tell a default
    // touch from a real one; compare the index with touchCount() first.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(logs.Has(LogType::Error, "Index out of bounds."));
}

TEST_F(InputTest, MouseButtonDownHeldAndUpLastTheirFrames) {
    sim.SetMousePosition({100, 50, 0});
    sim.MouseDown(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Down and held are both true in the frame of the press, while in the frame of the release Up
    // is true and held is already false.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));

    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    sim.MouseUp(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, AClickHoldsForExactlyOneFrame) {
    // One call queues both halves: the press shows in the first frame and the release in the
    // second.
    sim.Click({5, 5}, 1);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST_F(InputTest, FirstTouchStandsInForTheLeftMouseButton) {
    // Puts the pointer far from the coming touch. At 0.1 per pixel, a jump from x 500 to 30 would
    // read as -47 on the axis if it were counted as movement.
    sim.SetMousePosition({500, 500, 0});
    Step();
    sim.TouchDown(0, {30, 40});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // no jump from the old pointer place

    sim.TouchMove(0, {50, 40});
    Step();
    // The finger went from x 30 to 50, and 20 pixels at 0.1 each give 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);

    sim.TouchUp(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    // The pointer stays where the finger left it.
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    // The switch is static and would outlast this test, so it is put back. It can be put back
    // before the check because the frame was already built with it off.
    Input::simulateMouseWithTouches = false;
    sim.TouchDown(0, {1, 1});
    Step();
    Input::simulateMouseWithTouches = true;
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseAxesFollowThePointerAndUnknownAxesLogOnce) {
    sim.SetMousePosition({10, 10, 0});
    Step();
    sim.SetMousePosition({40, 0, 0});
    Step();
    // Pointer movement since the last frame times 0.1: (40 - 10) gives 3 and (0 - 10) gives -1.
    // With no movement in the next frame the axis returns to 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(logs.Count(LogType::Error, "Input Axis Jump is not setup."), 1);
}

TEST_F(InputTest, BackKeyPressIsSeenInOneFrameOnlyAndNotWithoutAKeyboard) {
    sim.TapKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    // With the keyboard absent, both the key press and the typed text must be dropped, though they
    // are queued as usual.
    sim.SetKeyboardPresent(false);
    sim.KeyDown(KeyCode::Escape);
    sim.Type("ab");
    Step();
    EXPECT_FALSE(Input::keyboardPresent());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TypedTextAndAccelerationReachTheFrame) {
    sim.Type("hi");
    sim.SetAcceleration({0.1f, -0.2f, -1.0f});
    Step();
    EXPECT_EQ(Input::inputString(), "hi");
    EXPECT_EQ(Input::acceleration(), Vector3(0.1f, -0.2f, -1.0f));
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

// A behaviour reading input in Update sees the state of the frame it runs in.
struct PressCounter : Behaviour {
    int presses = 0;
    void Update() override {
        // Counts the frame of the press, not the frames the button is held.
        if (Input::GetMouseButtonDown(0)) ++presses;
    }
};

TEST_F(InputTest, UpdateSeesTheInputOfItsOwnFrame) {
    auto* counter = GameObject::Create("counter")->AddComponent<PressCounter>();
    Step();
    sim.Click({1, 1});
    Step();
    // The count is right after a single step, so input has to be taken in before Update runs. The
    // release and the quiet frames that follow must add nothing.
    EXPECT_EQ(counter->presses, 1);
    StepFrames(3);
    EXPECT_EQ(counter->presses, 1);
}

// Reports finger 7 at x = 10 on the first poll, 20 on the second and so on. It supplies positions
// alone; Input works out phase and delta by comparing frames.
struct ScriptedDriver : IInputDriver {
    int polls = 0;
    void Poll(InputFrame& frame) override {
        ++polls;
        frame.touchSupported = true;
        frame.fingers = {{7, {polls * 10.0f, 0}, false}};
    }
};

TEST_F(InputTest, AnotherDriverFeedsTheFrameUntilReplaced) {
    // Input is given the address of a local object, so the driver has to be replaced before this
    // test returns.
    ScriptedDriver driver;
    Input::SetDriver(&driver);
    StepFrames(2);
    EXPECT_EQ(driver.polls, 2);
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));

    Input::SetDriver(nullptr);
    // Two frames are needed, since a finger that disappears is still listed as ended for one. The
    // unchanged poll count shows the old driver is no longer called.
    StepFrames(2);
    EXPECT_EQ(driver.polls, 2);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace Engine
