/*
 * Tests two ways of moving the old truck without physics: along a smooth path and along a list of
 * waypoints. The path follower waits for the camera to reach the cab, then starts on a click and
 * runs to the path's end. The waypoint route is started by a call, puts the truck on its first
 * point and raises an event on arrival. In both cases the truck supplies only its transform and
 * steering wheel.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmoothPath.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/oldtruck/FireTrackController.h"
#include "game/levels/oldtruck/FireTrackPathController.h"
#include "game/levels/oldtruck/WayPoint.h"
#include "game/levels/oldtruck/WayPointsController.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tavrick::Game::Levels::CameraController;
using Tavrick::Game::Levels::CameraState;

class PathFollowersTest : public Engine::EngineTest {
protected:
    /// An old truck without wheels or body: the followers only move its transform.
    FireTrackController* Truck(GameObject*& go) {
        // The truck is returned inactive and the caller has to activate it. That leaves room to
        // add a follower and set its fields before anything wakes up.
        go = GameObject::Create("OldTruck");
        go->SetActive(false);
        auto* truck = go->AddComponent<FireTrackController>();
        truck->_steeringWheel = GameObject::Create("SteeringWheel", go->transform())->transform();
        return truck;
    }
};

// Covers the whole run: input lock, release, drive along a bend, arrival and a second run.
TEST_F(PathFollowersTest, PathRunStartsOnReleaseOnceTheCameraSitsInTheCab) {
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraController>();
    auto* cabin = GameObject::Create("Cabin")->transform();
    cabin->SetPosition({0, 2, 1});
    camera->_cabinSnapTarget = cabin;
    camera->_changeCabinStateDuration = 20;
    auto* path = GameObject::Create("Path")->AddComponent<Engine::SmoothPath>();
    // Straight along z for the first stretch, then bending towards +x, so the steering wheel has
    // something to follow.
    path->SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}});

    GameObject* go = nullptr;
    FireTrackController* truck = Truck(go);
    auto* follower = go->AddComponent<FireTrackPathController>();
    follower->_path = path;
    follower->_camera = camera;
    follower->_moveSpeed = 3;  // 9 m/s
    go->SetActive(true);
    // The follower was given no truck, so it found the one on its own object.
    EXPECT_EQ(follower->_fireTruck, truck);
    Step();
    EXPECT_TRUE(follower->_lockInput);
    Step();  // one frame later the camera turns to the cab
    EXPECT_EQ(camera->State(), CameraState::Cabin);
    // A click during the camera move must not start the run, which is why a second click follows
    // once the lock is gone.
    Engine::Input::Simulated().Click({10, 10});
    StepFrames(2);
    EXPECT_FALSE(follower->IsMoving());  // locked until the camera is there
    ASSERT_TRUE(StepUntil([&] { return !follower->_lockInput; }));

    Engine::Input::Simulated().Click({10, 10});
    ASSERT_TRUE(StepUntil([&] { return follower->IsMoving(); }, 5));
    // Collected on every step, because the wheel may be straight again by the time the truck
    // arrives.
    bool steered = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            steered = steered || truck->SteeringWheel()->localEulerAngles().y != 0;
            return !follower->IsMoving();
        },
        600));
    // On the path's end, facing along it; the steering wheel followed the bend on the way.
    const Vector3 end = go->transform()->position();
    EXPECT_NEAR(Vector3::Distance(end, {10, 0, 20}), 0.0f, 1e-3f);
    // A dot product above 0.99 allows about 8 degrees between the truck's heading and the path's
    // final direction.
    EXPECT_GT(Vector3::Dot(go->transform()->forward(), path->EvaluateDirectionAtDistance(path->length())),
              0.99f);
    EXPECT_TRUE(steered);

    // A run from the end ends at once; a new release from the start runs again.
    follower->MoveByPath();
    Step();
    EXPECT_FALSE(follower->IsMoving());
    go->transform()->SetPositionAndRotation({0, 0, 0}, Engine::Quaternion::identity());
    Engine::Input::Simulated().Click({10, 10});
    ASSERT_TRUE(StepUntil([&] { return follower->IsMoving(); }, 5));
}

// Checks the collected points, their naming, the restart and the single arrival event.
TEST_F(PathFollowersTest, WayPointRouteArrivesOnceAndRestartsOnASecondCall) {
    GameObject* truckGo = nullptr;
    FireTrackController* truck = Truck(truckGo);
    truckGo->SetActive(true);
    auto* routeGo = GameObject::Create("Route");
    // Inactive until all four points exist, since the route gathers its children when it wakes up.
    routeGo->SetActive(false);
    const Vector3 places[] = {{0, 0, 0}, {0, 0, 6}, {4, 0, 12}, {4, 0, 20}};
    for (const Vector3& p : places) {
        auto* w = GameObject::Create("Point", routeGo->transform());
        w->transform()->SetPosition(p);
        w->AddComponent<WayPoint>();
    }
    // Only the last point is marked as the end of the route.
    routeGo->transform()->GetChild(3)->GetComponent<WayPoint>()->_type = WayPointType::End;
    auto* route = routeGo->AddComponent<WayPointsController>();
    route->_fireTrack = truck;
    route->_moveSpeed = 8;
    route->_lookToWapointSpeed = 6;
    route->_detectNextWayPointRange = 1.5f;
    routeGo->SetActive(true);
    ASSERT_EQ(route->_wayPoints.size(), 4u);
    EXPECT_EQ(route->_wayPoints[3]->Type(), WayPointType::End);
    // Names follow child order and count from 1, so child 0 becomes waypoint_1.
    route->RenameWayPoints();
    EXPECT_EQ(routeGo->transform()->GetChild(0)->gameObject()->name, "waypoint_1");
    EXPECT_EQ(routeGo->transform()->GetChild(3)->gameObject()->name, "waypoint_4");

    int arrived = 0;
    auto sub = route->OnArriveToTarget.Subscribe([&] { ++arrived; });
    // Placed far from the route, so the jump to the first point cannot be missed.
    truckGo->transform()->SetPosition({50, 0, 50});
    route->MoveByPath();
    EXPECT_EQ(truckGo->transform()->position(), places[0]);  // starts on the first point
    StepFrames(20);
    const float partWay = truckGo->transform()->position().z;
    EXPECT_GT(partWay, 1.0f);
    // Called in mid-run, when the truck is past z = 1. Dropping below 0.5 shows that the run
    // starts over and does not go on from where it was.
    route->MoveByPath();  // restarts from the first point
    EXPECT_LT(truckGo->transform()->position().z, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return arrived > 0; }, 600));
    // The truck need not stop exactly on the last point, as a point counts as reached within a
    // range.
    EXPECT_LT(Vector3::Distance(truckGo->transform()->position(), places[3]), 2.5f);
    // Keeps stepping long after arrival to show that the event is not raised again.
    StepFrames(120);
    EXPECT_EQ(arrived, 1);

    truckGo->transform()->SetPosition({9, 9, 9});
    route->ResetToStart();
    EXPECT_EQ(truckGo->transform()->position(), places[0]);
}

}  // namespace
