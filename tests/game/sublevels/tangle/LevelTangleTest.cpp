/*
 * Tests the hose puzzle at two levels: the controller with its hydrants and hoses, and the level
 * object that makes and replaces running copies of a yard. The controller tests send pointer
 * events and hand-made contacts straight to the code, then step time to watch ends lift and snap,
 * touching hoses hold the win back, and the completion arrive. A win needs about two clear seconds
 * with no end in hand, then about one more for the spray, so most waits here are chosen around
 * those lengths. The level tests count the live copies, locations and cameras after restarts and
 * reopenings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeLink.h"
#include "engine/ui/EventData.h"
#include "game/sublevels/tangle/FireHydrant.h"
#include "game/sublevels/tangle/LevelTangle.h"
#include "game/sublevels/tangle/LevelTangleController.h"
#include "game/sublevels/tangle/RopeController.h"
#include "game/sublevels/tangle/RopeDragger.h"
#include "game/sublevels/tangle/RopeSettings.h"
#include "game/sublevels/tangle/TangleRopeLink.h"
#include "game/sublevels/tangle/SimpleCameraController.h"
#include "game/sublevels/tangle/TangleSettings.h"
#include "engine/render/Camera.h"
#include "platform/Haptics.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace {

using namespace Tavrick::Sublevels;
using Engine::GameObject;
using Engine::Vector3;
using Platform::Haptics;

// A small yard: hydrants in a row, one hose per colour with its end on a hydrant. Hoses hang
// in the air far apart and touch nothing unless a test says so.
class TangleTest : public SublevelsTest::SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        root = Make("Yard");
        controller = root->AddComponent<LevelTangleController>();
    }

    // The snap point is one unit above the hydrant, and the order of calls matters, since a tie in
    // distance goes to the hydrant added first.
    FireHydrant* AddHydrant(Vector3 at) {
        GameObject* go = Make("Hydrant " + std::to_string(controller->_fireHydrants.size()), at, root->transform());
        go->tag = "Hydrant";
        go->AddComponent<Engine::BoxCollider>();
        auto* hydrant = go->AddComponent<FireHydrant>();
        hydrant->snapPoint = Make("Snap", at + Vector3(0, 1, 0), go->transform())->transform();
        controller->_fireHydrants.emplace_back(hydrant);
        return hydrant;
    }

    // A hose of `type` whose end sits on `hydrant`.
    RopeController* AddHose(RopeType type, FireHydrant* hydrant) {
        GameObject* end = Make("Dragger", hydrant->SnapPosition(), root->transform());
        auto* dragger = end->AddComponent<RopeDragger>();
        dragger->_type = type;
        controller->_ropeDraggers.emplace_back(dragger);
        // The hydrant is marked as occupied directly, without a press, so a test starts with the
        // hose already connected.
        hydrant->_connectedType = type;

        GameObject* hoseObject = Make("Hose", hydrant->SnapPosition() + Vector3(0, 0, 5), root->transform());
        GameObject* ropeObject = Make("Rope", hoseObject->transform()->position(), hoseObject->transform());
        auto* rope = ropeObject->AddComponent<Engine::Rope>();
        // The second number is the count of links, so this hose has four.
        rope->nodes = {{2.0f, 4}};
        rope->Attach(Engine::RopeEnd::End, end->transform());
        rope->Rebuild();
        // The links exist once Rebuild has run, so gravity is switched off after it. Without
        // gravity the hoses stay where they were placed and do not fall into contact.
        for (Engine::RopeLink* link : rope->links()) link->rigidbody()->SetUseGravity(false);
        auto* hose = hoseObject->AddComponent<RopeController>();
        hose->_rope = rope;
        hose->_ropeType = type;
        controller->_ropes.emplace_back(hose);
        return hose;
    }

    // Builds by hand the contact that physics would report, tag included, so a test decides
    // exactly when a touch begins and ends.
    static Engine::Collision Contact(GameObject* other) {
        Engine::Collision c;
        c.gameObject = other;
        c.collider = other->GetComponent<Engine::Collider>();
        c.name = other->name;
        c.tag = other->tag;
        return c;
    }
    GameObject* Obstacle(const std::string& tag) {
        // Placed 100 units out along x, far from the hoses, so it takes part in the contacts a
        // test makes up and not in real ones.
        GameObject* go = Make("Obstacle " + tag, {100, 0, 0});
        go->tag = tag;
        go->AddComponent<Engine::BoxCollider>();
        return go;
    }
    static Engine::RopeLink* FirstLink(RopeController* hose) { return hose->_rope->links().front(); }

    // Skips the camera ray: the event already names the hydrant as the object under the pointer.
    void Press(FireHydrant* hydrant) {
        Engine::PointerEventData data;
        data.pointerCurrentRaycast.gameObject = hydrant->gameObject();
        data.pointerCurrentRaycast.worldPosition = hydrant->transform()->position();
        controller->OnPointerDown(data);
    }
    void Release() {
        // The event names no object, so this is a release away from the hydrants.
        Engine::PointerEventData data;
        controller->OnPointerUp(data);
    }
    void Start() {
        // The callback is set before the level runs, so a completion cannot be missed. Checking
        // for the win begins with this start, which is why the timed tests count from its end.
        controller->levelCompleteCallback = [this] { ++completions; };
        controller->FirstRun();
        Step();
        controller->Activate();
    }

    GameObject* root = nullptr;
    LevelTangleController* controller = nullptr;
    int completions = 0;
};

// A hose ignores its own colour, the ground and untagged objects, while other hoses, hydrants and
// rope ends count as touching.
TEST_F(TangleTest, ContactsCountByTheOtherObjectsTag) {
    FireHydrant* a = AddHydrant({0, 0, 0});
    RopeController* hose = AddHose(RopeType::Red, a);
    Step();
    // The links get their colour tag during the first frame; without it the case of the hose's own
    // colour would prove nothing.
    ASSERT_EQ(FirstLink(hose)->gameObject()->tag, "RedRope");
    struct Case {
        std::string tag;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"RedRope", false}, {"Ground", false}, {"Untagged", false},
        {"GreenRope", true}, {"Hydrant", true}, {"RopeDragger", true},
    };
    for (const Case& c : cases) {
        GameObject* other = Obstacle(c.tag);
        FirstLink(hose)->OnCollisionEnter(Contact(other));
        EXPECT_EQ(hose->IsCollidingRope(), c.counts) << c.tag;
        FirstLink(hose)->OnCollisionExit(Contact(other));
        EXPECT_FALSE(hose->IsCollidingRope()) << c.tag;
    }
}

// Contacts have to be counted and not kept as a single flag: when green leaves, blue is still
// touching, and a flag cleared on the first exit would report the hose as free.
TEST_F(TangleTest, HoseOnTwoOthersStaysTouchingUntilBothContactsEnd) {
    RopeController* hose = AddHose(RopeType::Red, AddHydrant({0, 0, 0}));
    Step();
    GameObject* green = Obstacle("GreenRope");
    GameObject* blue = Obstacle("BlueRope");
    Engine::RopeLink* link = FirstLink(hose);
    link->OnCollisionEnter(Contact(green));
    link->OnCollisionEnter(Contact(blue));
    link->OnCollisionExit(Contact(green));
    EXPECT_TRUE(hose->IsCollidingRope());
    EXPECT_EQ(link->GetComponent<TangleRopeLink>()->state(), CollisionState::OtherRopeCollision);
    link->OnCollisionExit(Contact(blue));
    EXPECT_FALSE(hose->IsCollidingRope());
}

// The clear time must be unbroken. A short touch just before two seconds throws away what has been
// gathered, and the full wait starts over.
TEST_F(TangleTest, OneTouchingFrameAfterAlmostTwoClearSecondsRestartsTheWait) {
    RopeController* hose = AddHose(RopeType::Red, AddHydrant({0, 0, 0}));
    Start();
    const float dt = 0.1f;
    // Each frame's count is taken as the previous frame ends, so a touch that begins in a
    // frame shows at the end of the next one.
    StepFrames(18, dt);
    GameObject* green = Obstacle("GreenRope");
    FirstLink(hose)->OnCollisionEnter(Contact(green));
    Step(dt);  // 1.9 s clear
    FirstLink(hose)->OnCollisionExit(Contact(green));
    Step(dt);  // the touching frame: the wait starts again
    // Nineteen frames of 0.1 s make 1.9 s, just short of two. If the time before the touch still
    // counted, the check would have ended long before.
    StepFrames(19, dt);
    EXPECT_TRUE(controller->IsCheckingCompletion());  // 1.9 s into the new wait
    // This brings the new wait to 2.1 s, past the two seconds. The check ends, input is switched
    // off and the links turn kinematic so that the solved yard cannot shift.
    StepFrames(2, dt);
    EXPECT_FALSE(controller->IsCheckingCompletion());
    EXPECT_FALSE(controller->_enableInput);
    EXPECT_TRUE(FirstLink(hose)->rigidbody()->isKinematic());  // locked
    EXPECT_EQ(completions, 0);  // the fire fighters spray for a second first
    // 1.1 s covers the one-second spray, after which the completion is reported with the success
    // haptic.
    StepFrames(11, dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Haptics::Calls().back(), Haptics::Pattern::Success);
}

// Pressing a hydrant without a hose gives the selection haptic but lifts nothing, so the wait runs
// on. 3.5 s covers the two clear seconds and the one-second spray.
TEST_F(TangleTest, LiftedEndHoldsTheWinBackButAPressOnAFreeHydrantDoesNot) {
    FireHydrant* a = AddHydrant({0, 0, 0});
    FireHydrant* free = AddHydrant({3, 0, 0});
    AddHose(RopeType::Red, a);
    Start();
    Press(free);  // nothing to lift: the state stays None
    EXPECT_EQ(controller->CurrentTouchState(), TouchState::None);
    EXPECT_EQ(Haptics::Calls(), std::vector<Haptics::Pattern>{Haptics::Pattern::Selection});
    Release();
    StepSeconds(3.5);
    EXPECT_EQ(completions, 1);
}

// Takes an end through its states: the press lifts it and frees the hydrant at once, the release
// leaves it waiting to be put down, and a press on a free hydrant connects it.
TEST_F(TangleTest, LiftedEndKeepsTheLevelOpenUntilPutDown) {
    FireHydrant* a = AddHydrant({0, 0, 0});
    FireHydrant* b = AddHydrant({3, 0, 0});
    RopeController* hose = AddHose(RopeType::Red, a);
    Start();
    Press(a);
    EXPECT_EQ(controller->CurrentTouchState(), TouchState::Select);
    EXPECT_FALSE(a->IsConnected());
    Release();
    EXPECT_EQ(controller->CurrentTouchState(), TouchState::Put);
    // The lift takes time, so the height and the angle are read after it has finished.
    StepSeconds(1.2);
    // Lifted to the drag height, upright.
    Engine::Transform* end = controller->_ropeDraggers[0]->transform();
    EXPECT_NEAR(end->position().y, Tavrick::GameConstants::Instance().dragHeight, 1e-3f);
    EXPECT_NEAR(end->eulerAngles().x, 90, 0.1f);
    // A release off the hydrants keeps the end in hand.
    Release();
    EXPECT_EQ(controller->CurrentTouchState(), TouchState::Put);
    // Longer than the three seconds a win would need, so the zero count below shows that an end in
    // hand holds it back.
    StepSeconds(4);
    EXPECT_EQ(completions, 0);
    Press(b);
    // State and connection change on the press itself, while the end is still on its way; it is
    // checked at the snap point 1.1 s later.
    EXPECT_EQ(controller->CurrentTouchState(), TouchState::None);
    EXPECT_EQ(b->ConnectedType(), RopeType::Red);
    StepSeconds(1.1);
    EXPECT_NEAR((end->position() - b->SnapPosition()).magnitude(), 0, 1e-3f);
    EXPECT_FALSE(hose->IsCollidingRope());
    StepSeconds(3.2);
    EXPECT_EQ(completions, 1);
}

// A press on a taken hydrant neither swaps the hoses nor leaves the red one in hand. Red belongs
// to its old hydrant again at once, and the end takes about a second to travel back.
TEST_F(TangleTest, AnOccupiedHydrantSendsTheEndBackWhereItCameFrom) {
    FireHydrant* a = AddHydrant({0, 0, 0});
    FireHydrant* b = AddHydrant({3, 0, 0});
    AddHose(RopeType::Red, a);
    AddHose(RopeType::Green, b);
    Start();
    Press(a);
    Release();
    StepSeconds(1.1);  // lifted
    Press(b);  // taken by the green hose
    EXPECT_EQ(a->ConnectedType(), RopeType::Red);
    EXPECT_EQ(b->ConnectedType(), RopeType::Green);
    StepSeconds(1.1);
    EXPECT_NEAR((controller->_ropeDraggers[0]->transform()->position() - a->SnapPosition()).magnitude(), 0, 1e-3f);
}

// At x = 0 both hydrants are equally far, so the earlier one must win. At x = 0.1 the right one is
// nearer, 0.9 against 1.1 along x. An empty list gives null.
TEST_F(TangleTest, DistanceTiePicksTheEarlierHydrant) {
    FireHydrant* left = AddHydrant({-1, 0, 0});
    FireHydrant* right = AddHydrant({1, 0, 0});
    EXPECT_EQ(controller->FindClosestHydrant({0, 1, 0}), left);
    EXPECT_EQ(controller->FindClosestHydrant({0.1f, 1, 0}), right);
    controller->_fireHydrants.clear();
    EXPECT_EQ(controller->FindClosestHydrant({0, 0, 0}), nullptr);
}

// The end of a snap must act on the hose that was snapping and not on the one now in hand. Red's
// snap is still running when green is lifted, so by the time it ends the current drag hose is
// already green.
TEST_F(TangleTest, TheHoseSlowedWhenASnapEndsIsTheOneConnected) {
    FireHydrant* a = AddHydrant({0, 0, 0});
    FireHydrant* b = AddHydrant({10, 0, 0});
    FireHydrant* c = AddHydrant({20, 0, 0});
    FireHydrant* d = AddHydrant({30, 0, 0});
    RopeController* red = AddHose(RopeType::Red, a);
    RopeController* green = AddHose(RopeType::Green, b);
    Start();
    Press(a);
    Release();
    Press(c);  // the red end snaps onto c over a second
    Press(b);  // meanwhile the green end is lifted
    Release();
    EXPECT_EQ(controller->_currentDragRope.Get(), controller->_ropeDraggers[1].Get());
    // Stops just short of the snap's one second. The links are given their speed now, so little
    // time is left for them to slow down by themselves before the snap ends at about 1.0 s.
    StepSeconds(0.9);
    auto speedUp = [](RopeController* hose) {
        for (Engine::RopeLink* link : hose->_rope->links()) link->rigidbody()->SetVelocity({0, 5, 0});
    };
    speedUp(red);
    speedUp(green);
    StepSeconds(0.15);  // the red snap has ended
    // Red has been braked from 5 to below 1, while green, which has just been lifted, keeps more
    // than 2.
    EXPECT_LT(FirstLink(red)->rigidbody()->velocity().magnitude(), 1.0f);
    EXPECT_GT(FirstLink(green)->rigidbody()->velocity().magnitude(), 2.0f);
    (void)d;
}

TEST_F(TangleTest, SegmentSettingsBeyondTheRopesNodesApplyToTheNodesThereAre) {
    auto& settings = RopeSettings::Instance();
    // Three settings meet two nodes. The first two apply, giving 3 + 2 = 5 links, and the third is
    // dropped with a warning; the nodes' own counts would have given 4 + 4 = 8.
    settings.segmentsData = {{1.5f, 3}, {1.0f, 2}, {1.0f, 2}};
    RopeController* hose = AddHose(RopeType::Red, AddHydrant({0, 0, 0}));
    // Set before the first frame, which is when the hose applies the settings and rebuilds its
    // links.
    hose->_rope->nodes = {{2.0f, 4}, {2.0f, 4}};
    Step();
    EXPECT_EQ(hose->_rope->links().size(), 5u);
    EXPECT_EQ(hose->_links.size(), 5u);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "RopeController: 3 segment settings for 2 rope nodes on Hose"));
    // The settings are one shared instance, so they are emptied again for the tests that follow.
    settings.segmentsData.clear();
}

// The level object: one running copy per attempt.
class LevelTangleTest : public SublevelsTest::SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        // The smallest yard that can run: a controller with one hydrant and no hoses.
        Engine::Resources::RegisterPrefab("Tests/TangleYard", [](GameObject& r) {
            auto* c = r.AddComponent<LevelTangleController>();
            GameObject* h = GameObject::Create("Hydrant", r.transform());
            h->tag = "Hydrant";
            c->_fireHydrants.emplace_back(h->AddComponent<FireHydrant>());
        });
        level = Make("Tangle")->AddComponent<LevelTangle>();
        level->_subLevels.emplace_back(Engine::Resources::Load<Engine::Prefab>("Tests/TangleYard"));
    }
    void TearDown() override {
        Engine::Resources::Unregister("Tests/TangleYard");
        SublevelsFixture::TearDown();
    }
    static int LiveCopies() { return static_cast<int>(Engine::FindObjectsOfType<LevelTangleController>(true).size()); }

    LevelTangle* level = nullptr;
};

// A restart has to clear the old copy whether or not the level was deactivated first, and
// deactivating twice in a row must do no harm.
TEST_F(LevelTangleTest, RestartLeavesExactlyOneRunningCopy) {
    level->FirstRun();
    level->Activate();
    Step();
    ASSERT_EQ(LiveCopies(), 1);
    EXPECT_TRUE(level->LevelInstance()->IsCheckingCompletion());
    level->Deactivate();
    level->Deactivate();
    level->FirstRun();
    Step();
    EXPECT_EQ(LiveCopies(), 1);
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(level->LevelInstance()->_enableInput);
    // A second FirstRun without a Deactivate between still leaves one copy.
    level->FirstRun();
    Step();
    EXPECT_EQ(LiveCopies(), 1);
    int completed = 0;
    auto sub = level->OnLevelComplete().Subscribe([&] { ++completed; });
    // Calls the running copy's callback directly, without playing to a win, to show that the copy
    // made by the latest restart is still wired to the level's event.
    level->LevelInstance()->levelCompleteCallback();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(level->LevelType(), Tavrick::LevelType::Tangle);
    EXPECT_EQ(level->TotalSubLevels(), 1);
}

// Closing discards the location, and the next Open makes a new one; the camera rig is kept and
// used again.
TEST_F(LevelTangleTest, OpenMakesTheLocationEachTimeAndTheCameraOnce) {
    Engine::Resources::RegisterPrefab("Tests/Location", [](GameObject&) {});
    Engine::Resources::RegisterPrefab("Tests/CameraRig", [](GameObject& r) {
        auto* rig = r.AddComponent<SimpleCameraController>();
        GameObject* cam = GameObject::Create("Camera", r.transform());
        rig->_camera = cam->AddComponent<Engine::Camera>();
        rig->_defaultFov = 50;
        rig->_snapPoint = GameObject::Create("Snap", r.transform())->transform();
        rig->_snapPoint->SetLocalPosition({0, 10, -5});
        rig->_lookPoint = GameObject::Create("Look", r.transform())->transform();
    });
    TangleSettings settings;
    settings.locationPrefab = Engine::Resources::Load<Engine::Prefab>("Tests/Location");
    settings.cameraPrefab = Engine::Resources::Load<Engine::Prefab>("Tests/CameraRig");
    level->_tangleSettings = &settings;
    level->Open();
    Step();
    // The ID is kept because this location is gone after Close, when the pointer could no longer
    // be compared.
    const int firstLocation = level->_location->GetInstanceID();
    level->Close();
    level->Open();
    Step();
    EXPECT_NE(level->_location->GetInstanceID(), firstLocation);
    // Two openings have happened by now, so a rig made on each would show up as two.
    EXPECT_EQ(Engine::FindObjectsOfType<SimpleCameraController>(true).size(), 1u);
    // A camera that fills the screen keeps the default field of view, placed on its snap point.
    Engine::Camera* cam = level->_cameraController->_camera.Get();
    EXPECT_NEAR(cam->fieldOfView, 50, 1e-3f);
    EXPECT_NEAR((cam->transform()->position() - level->_cameraController->_snapPoint->position()).magnitude(), 0, 1e-4f);
    level->Close();
    Step();
    EXPECT_FALSE(level->_location);
    // These two prefabs were registered by this test and not by SetUp, so TearDown does not remove
    // them.
    Engine::Resources::Unregister("Tests/Location");
    Engine::Resources::Unregister("Tests/CameraRig");
}

}  // namespace
