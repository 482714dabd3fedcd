/*
 * Drives a camera between named snap targets and checks where it ends and which events it raises
 * on the way. The fixture counts arrivals and threshold crossings through two subscriptions, while
 * RunBlend steps frames until the next arrival and records the last frame with movement. Both use
 * the same frame counter, which lets a test compare when the camera stopped with when it reported
 * so. The current target has to be set before frames run, because the threshold handler measures
 * against it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class CameraControllerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        front = Target("front", {0, 2, 10}, Vector3::back());
        cabin = Target("cabin", {0, 2, 30}, Vector3::forward());
        gears = Target("gears", {5, 1, 30}, Vector3::forward());
        back = Target("back", {0, 3, -5}, Vector3::forward());
        auto* go = GameObject::Create("camera");
        // Kept inactive until the targets are assigned, since the camera snaps to the front target
        // when it wakes.
        go->SetActive(false);
        camera = go->AddComponent<CameraController>();
        camera->_frontSnapTarget = front;
        camera->_cabinSnapTarget = cabin;
        camera->_gearsHandleBackTarget = gears;
        camera->_backSnapTarget = back;
        go->SetActive(true);
        // Subscribed after activation, so the counters cover only what the tests ask for and not
        // the snap at creation.
        subs += camera->OnStateChanged.Subscribe([this] {
            ++changed;
            changedFrame = frame;
        });
        subs += camera->OnStateTimeChanged.Subscribe([this] {
            ++timed;
            timedSqr = (camera->transform()->position() - current->position()).sqrMagnitude();
        });
    }
    Engine::Transform* Target(const char* name, Vector3 at, Vector3 forward) {
        auto* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        t->SetForward(forward);
        return t;
    }
    // Runs frames until the arrival event, noting the last frame in which the camera moved.
    bool RunBlend(Engine::Transform* target) {
        current = target;
        int start = changed;
        // Counts from the value on entry, so arrivals raised earlier do not end the loop; the 2000
        // frame cap turns a blend that never arrives into a false result.
        for (int i = 0; i < 2000 && changed == start; ++i) {
            Vector3 before = camera->transform()->position();
            ++frame;
            Step();
            if ((camera->transform()->position() - before).sqrMagnitude() > 0) movedFrame = frame;
            Vector3 f = camera->transform()->forward();
            EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
            EXPECT_NEAR(f.magnitude(), 1.0f, 1e-3f);
        }
        return changed > start;
    }

    CameraController* camera = nullptr;
    Engine::Transform *front = nullptr, *cabin = nullptr, *gears = nullptr, *back = nullptr, *current = nullptr;
    Engine::SubscriptionSet subs;
    int changed = 0, timed = 0, frame = 0, changedFrame = -1, movedFrame = -1;
    float timedSqr = -1;
};

TEST_F(CameraControllerTest, CreationSnapsToTheFrontAndTheSameStateDoesNothing) {
    EXPECT_EQ(camera->State(), CameraState::Start);
    EXPECT_LT((camera->transform()->position() - front->position()).sqrMagnitude(), 1e-6f);
    camera->ChangeState(CameraState::Start, true, 50);
    StepFrames(5);
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(camera->IsBlending());
    EXPECT_LT((camera->transform()->position() - front->position()).sqrMagnitude(), 1e-6f);
}

TEST_F(CameraControllerTest, TimeEventThresholdAndArrivalAFrameAfterTheLastMove) {
    struct Case {
        float threshold;
        int timeEvents;
    };
    // Thresholds are squared distances. Front and cabin are 20 apart, so a blend starts at 400;
    // with 50 the event is due on the first frame below about 7.07 units, and the measured square
    // must lie between 25 and 50. With 0 no event is expected.
    for (Case c : {Case{0, 0}, Case{2, 1}, Case{50, 1}}) {
        SCOPED_TRACE(c.threshold);
        timed = 0;
        timedSqr = -1;
        // Returns the camera to the front without a blend, so each case covers the same distance;
        // in the first case it is already there and the call does nothing.
        camera->ChangeState(CameraState::Start, false, 0);
        camera->ChangeState(CameraState::Cabin, true, c.threshold);
        ASSERT_TRUE(RunBlend(cabin));
        EXPECT_EQ(timed, c.timeEvents);
        if (c.timeEvents) {
            EXPECT_LT(timedSqr, c.threshold);
            EXPECT_GT(timedSqr, c.threshold * 0.5f);  // raised on the first frame below, not later
        }
        EXPECT_LE((camera->transform()->position() - cabin->position()).sqrMagnitude(), 0.001f);
        // Arrival is reported on the frame after the one that last moved the camera, not together
        // with it.
        EXPECT_EQ(changedFrame, movedFrame + 1);
        EXPECT_EQ(camera->State(), CameraState::Cabin);
    }
}

TEST_F(CameraControllerTest, ASecondChangeMidBlendEndsAtTheNewTargetOnly) {
    camera->ChangeState(CameraState::Cabin, true, 0);
    StepFrames(10);
    ASSERT_TRUE(camera->IsBlending());
    uint32_t generation = camera->Generation();
    camera->ChangeState(CameraState::GearsHandle, true, 0);
    EXPECT_NE(camera->Generation(), generation);
    ASSERT_TRUE(RunBlend(gears));
    EXPECT_EQ(changed, 1);
    EXPECT_LE((camera->transform()->position() - gears->position()).sqrMagnitude(), 0.001f);
    // Thirty more frames give the abandoned cabin blend time to report an arrival of its own,
    // which it must not do.
    StepFrames(30);
    EXPECT_EQ(changed, 1);
}

TEST_F(CameraControllerTest, ATargetFacingBackwardsNeverGivesAZeroAxis) {
    // The front view looks back along -z; the rear view along +z: exactly opposite.
    camera->ChangeState(CameraState::BackFireTruck, true, 0);
    ASSERT_TRUE(RunBlend(back));
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), Vector3::forward()), 0.99f);
    // Halfway between two opposite directions a plain average is (0, 0, 0), which cannot be
    // normalised, so the blend has to return a unit vector that leaves the line.
    Vector3 f = BlendForward(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(f.magnitude(), 1.0f, 1e-5f);
    EXPECT_LT(std::fabs(Vector3::Dot(f, Vector3::forward())), 0.99f);  // turning, off the line
}

TEST_F(CameraControllerTest, AMissingTargetLeavesTheCameraAndRaisesNothing) {
    Vector3 at = camera->transform()->position();
    // SetUp assigns no target for this state.
    camera->ChangeState(CameraState::FirePoint, true, 50);
    StepFrames(20);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(timed, 0);
    EXPECT_LT((camera->transform()->position() - at).sqrMagnitude(), 1e-9f);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
