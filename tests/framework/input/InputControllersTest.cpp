/*
 * Feeds simulated mouse and touch input to the one-touch and drag controllers and writes each
 * event they raise into a journal, so a whole gesture can be compared as one ordered list. Input
 * set between two steps is handled in the next step, which is why the tests alternate input calls
 * with Step. A base fixture supplies the camera and the journal, and two derived fixtures each add
 * a controller with its subscriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/DragDropController.h"
#include "framework/input/OneTouchInputController.h"

using namespace Tavrick::Controllers;
using Engine::Vector2;
using Engine::Vector3;

namespace {

const Vector2 kCentre{540, 960};  // the default screen's centre, straight ahead of the camera

class InputControllersTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        Engine::GameObject* camGo = Engine::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        // Ten units in front of the world origin, where the drag tests leave their crate. The drag
        // test's expected ray distance of 10 comes from here.
        camGo->transform()->SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Engine::Camera>();
    }
    Engine::SimulatedInput& input() { return Engine::Input::Simulated(); }

    std::vector<std::string> journal;
    Engine::Camera* camera = nullptr;
};

class OneTouchTest : public InputControllersTest {
protected:
    void SetUp() override {
        InputControllersTest::SetUp();
        controller = Engine::GameObject::Create("Touch")->AddComponent<OneTouchInputController>();
        subs += controller->OnTouchStartEvent.Subscribe([this](Vector3) { journal.push_back("start"); });
        subs += controller->OnTouchMoveEvent.Subscribe([this](Vector3) { journal.push_back("move"); });
        subs += controller->OnTouchEndEvent.Subscribe([this](Vector3) { journal.push_back("end"); });
    }
    OneTouchInputController* controller = nullptr;
    // As a member of the derived class it is destroyed before the base's journal, which the
    // handlers write into.
    Engine::SubscriptionSet subs;
};

TEST_F(OneTouchTest, MouseClickStartsAndMovesInThePressFrameAndEndsInTheReleaseFrame) {
    // Without touch support the controller reads the mouse.
    input().SetTouchSupported(false);
    input().SetMousePosition({100, 100, 0});
    input().MouseDown();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "move"}));
    // The mouse has not moved, yet a held button reports a move again; a stationary finger reports
    // nothing.
    Step();
    EXPECT_EQ(journal.back(), "move");
    journal.clear();
    input().MouseUp();
    Step();
    // The release frame brings the end alone, without a last move.
    EXPECT_EQ(journal, std::vector<std::string>{"end"});
}

TEST_F(OneTouchTest, OneFingerReportsItsPhasesAndTwoFingersNothing) {
    input().SetTouchSupported(true);
    input().TouchDown(0, {10, 10});
    Step();
    input().TouchMove(0, {20, 10});
    Step();
    Step();  // stationary: nothing
    input().TouchDown(1, {50, 50});
    // The first finger does move here, but with two fingers down nothing is reported, so the
    // journal keeps a single "move".
    input().TouchMove(0, {30, 10});
    Step();
    input().TouchUp(1);
    Step();
    // Alone again, the first finger still gets its end after the two-finger stretch.
    input().TouchUp(0);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "move", "end"}));

    journal.clear();
    // A locked controller lets a complete tap pass without a start or an end.
    controller->lockInput = true;
    input().Tap(0, {10, 10});
    StepFrames(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(OneTouchTest, AFingerOrTheMouseOverUiIsIgnored) {
    Engine::GameObject* canvasGo = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvasGo->AddComponent<Engine::Canvas>();
    Engine::GameObject* panel =
        Engine::GameObject::Create<Engine::RectTransform>("Panel", canvasGo->transform());
    static_cast<Engine::RectTransform*>(panel->transform())->SetSizeDelta({200, 200});
    // The panel lies over the touch at the screen centre and leaves {10, 10} free for the later
    // tap.
    static_cast<Engine::RectTransform*>(panel->transform())->SetPosition({kCentre.x, kCentre.y, 0});
    panel->AddComponent<Engine::Image>();
    controller->checkUITouches = true;

    // Touches that do not move the mouse: the first finger is checked by its own pointer.
    Engine::Input::simulateMouseWithTouches = false;
    input().SetTouchSupported(true);
    input().TouchDown(0, kCentre);
    Step();
    input().TouchUp(0);
    Step();
    // The message is built only when the expectation fails, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    input().Tap(0, {10, 10});  // away from the panel
    StepFrames(2);
    // A tap goes down and up in one place, so no move comes between the two.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));

    journal.clear();
    input().SetTouchSupported(false);
    // The same check for the mouse, pressed and released over the panel.
    input().SetMousePosition({kCentre.x, kCentre.y, 0});
    input().MouseDown();
    Step();
    input().MouseUp();
    Step();
    EXPECT_TRUE(journal.empty());
}

class DragDropTest : public InputControllersTest {
protected:
    void SetUp() override {
        InputControllersTest::SetUp();
        input().SetTouchSupported(true);
        crate = Engine::GameObject::Create("crate");
        crate->layer = 8;
        crate->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
        controller = Engine::GameObject::Create("Drag")->AddComponent<DragDropController>();
        // The object holds a layer index, 8, while the controller takes a bit mask with that bit
        // set.
        controller->SetTouchElementsLayer(1 << 8);
        subs += controller->OnTouchStartEvent.Subscribe([this] { journal.push_back("start"); });
        subs += controller->OnTouchEndEvent.Subscribe([this] { journal.push_back("end"); });
        subs += controller->OnTouchMoving.Subscribe([this](Vector3 p) {
            journal.push_back("moving");
            last = p;
        });
        Step();
    }
    Engine::GameObject* crate = nullptr;
    DragDropController* controller = nullptr;
    Engine::SubscriptionSet subs;
    Vector3 last;
};

TEST_F(DragDropTest, PicksAnObjectOnTheLayersAndDragsItAtItsDepth) {
    input().TouchDown(0, kCentre);
    Step();
    // The touch has picked the crate, but dragging does not begin until the finger moves.
    EXPECT_EQ(controller->dragState, DragState::StartTouch);
    EXPECT_EQ(controller->dragObject.Get(), crate->transform());
    // One pixel is enough to turn the touch into a drag.
    input().TouchMove(0, kCentre + Vector2{0, 1});
    Step();
    EXPECT_EQ(controller->dragState, DragState::Dragging);
    // The crate is 2 deep, so its near face is 9 from the camera and its centre 10. The expected
    // distance of 10 is therefore that of the object, not of the point where the ray hits.
    Engine::Ray ray = camera->ScreenPointToRay({kCentre.x, kCentre.y + 1, 0});
    EXPECT_NEAR(Vector3::Distance(last, ray.GetPoint(10.0f)), 0.0f, 1e-3f) << "as far along the ray as the crate is";
    input().TouchUp(0);
    Step();
    EXPECT_EQ(controller->dragState, DragState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "moving", "end"}));
    EXPECT_EQ(controller->dragObject.Get(), crate->transform()) << "kept until the next begin";

    // The ray through this corner misses the crate, so the touch raises no start and the state
    // stays idle.
    input().TouchDown(0, {10, 10});
    Step();
    EXPECT_EQ(controller->dragObject.Get(), nullptr) << "a begin on nothing clears the object";
    EXPECT_EQ(controller->dragState, DragState::Idle);
}

TEST_F(DragDropTest, ATouchEndingBeforeItMovedEndsTheDrag) {
    // The drag goes from its start straight back to idle, so an end comes without any "moving".
    input().Tap(0, kCentre);
    StepFrames(2);
    EXPECT_EQ(controller->dragState, DragState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));
    // Shows that the short tap left nothing behind that would block the next pick.
    input().TouchDown(0, kCentre);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "start"})) << "a new begin is accepted";
}

TEST_F(DragDropTest, StopDragEndsOnTheNextFrameWhileTheFingerStillMoves) {
    input().TouchDown(0, kCentre);
    Step();
    input().TouchMove(0, kCentre + Vector2{0, 1});
    Step();
    // The finger is not lifted in this test, so the end can only come from this call. The move
    // that follows yields "end" and no second "moving".
    controller->StopDrag();
    input().TouchMove(0, kCentre + Vector2{0, 2});
    Step();
    EXPECT_EQ(controller->dragState, DragState::Idle);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "moving", "end"}));
}

TEST_F(DragDropTest, TwoFingersAndALockedControllerChangeNothing) {
    // Both fingers land on the crate in the same frame, so it is their number that prevents the
    // pick.
    input().TouchDown(0, kCentre);
    input().TouchDown(1, kCentre);
    Step();
    EXPECT_EQ(controller->dragState, DragState::Idle);
    // Both fingers are lifted and a frame is run, so that the next touch is a new single one and
    // only the lock can stop it.
    input().TouchUp(1);
    input().TouchUp(0);
    Step();
    controller->lockInput = true;
    input().TouchDown(0, kCentre);
    Step();
    EXPECT_EQ(controller->dragState, DragState::Idle);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
