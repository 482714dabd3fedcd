/*
 * Drives a vehicle over flat ground and checks its speed limit, braking, reversing, steering,
 * handbrake, wall collision and repeatability. SetUp builds the ground and the truck and lets it
 * settle, so a test starts from a truck at rest; it then sets inputs, which stay in force until
 * changed, and advances with Steps. Two speed units are in play: speed() and the limits are in
 * km/h, while ForwardSpeed and the rigidbody velocity are in m/s, 3.6 apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsHarness.h"
#include "engine/core/Engine.h"
#include "engine/physics/ArcadeVehicleController.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {
namespace {

class VehicleTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        scene.Ground();
        // The last argument is the truck's layer; the wall test expects to read 3 back from the
        // collision.
        truck = scene.Vehicle("Truck", {0, 0, 0}, 3);
        Steps(10);  // settle on the road
    }
    // Signed, unlike a plain magnitude: rolling backwards gives a negative value, which the
    // braking and reversing tests depend on.
    float ForwardSpeed() const {
        Rigidbody* rb = truck->rigidbody();
        return Vector3::Dot(rb->velocity(), rb->transform()->forward());
    }
    ArcadeVehicleController* truck = nullptr;
};

TEST_F(VehicleTest, ReachesItsSpeedLimitAndStaysThere) {
    truck->SetMaxSpeed(36);  // 10 m/s
    truck->SetGasInput(1);
    float highest = 0;
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        // Keeps the peak, because an overshoot that dies down again would not show in the final
        // speed.
        highest = std::max(highest, truck->speed());
    }
    EXPECT_NEAR(truck->speed(), 36.0f, 0.5f);
    EXPECT_LT(highest, 36.5f);
    EXPECT_GT(truck->transform()->position().z, 30.0f);  // drove forward
    EXPECT_NEAR(truck->transform()->position().x, 0.0f, 0.05f);
    EXPECT_EQ(truck->topSpeed(), 60.0f);  // the vehicle's own setting is untouched
    EXPECT_GT(truck->engineRPM(), truck->settings.idleRPM);
    EXPECT_LE(truck->engineRPM(), truck->maxEngineRPM());

    // The gas stays at 1 and no brake is applied, so the limit itself has to bring the truck from
    // 36 down to 18.
    truck->SetMaxSpeed(18);  // lowering the limit slows it down
    Steps(100);
    EXPECT_NEAR(truck->speed(), 18.0f, 0.5f);
}

TEST_F(VehicleTest, BrakesToRestWithoutReversing) {
    truck->SetGasInput(1);
    Steps(150);
    ASSERT_GT(ForwardSpeed(), 10.0f);
    truck->SetGasInput(0);
    truck->SetAllowReverse(false);
    // The truck's own release: the brake input climbs toward 1.
    float lowest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        // Closes 4% of the remaining gap in each step of 0.02 s: 0, 0.04, 0.0784 and so on,
        // reaching about 0.98 after 100 steps.
        truck->SetBrakeInput(truck->brakeInput() + (1 - truck->brakeInput()) * 0.02f * 2);
        Steps(1);
        // The lowest signed speed over the whole run reveals a brief roll backwards that the final
        // speed would hide.
        lowest = std::min(lowest, ForwardSpeed());
    }
    EXPECT_NEAR(truck->speed(), 0.0f, 0.1f);
    EXPECT_GT(lowest, -0.05f);
}

TEST_F(VehicleTest, BrakingAtAStandstillReversesOnlyWhenAllowed) {
    truck->SetBrakeInput(1);
    Steps(100);
    EXPECT_NEAR(ForwardSpeed(), 0.0f, 0.05f);
    // The brake input is still 1: the same held brake that kept the truck at rest now drives it
    // backwards.
    truck->SetAllowReverse(true);
    Steps(200);
    EXPECT_NEAR(ForwardSpeed(), -truck->settings.reverseSpeed / 3.6f, 0.2f);
}

TEST_F(VehicleTest, SteersFasterWithSpeedAndNotAtAllWhenStanding) {
    truck->SetSteerInput(1);
    // Full steering lock for a second without gas must leave the heading alone.
    Steps(50);
    EXPECT_NEAR(truck->transform()->eulerAngles().y, 0.0f, 0.01f);
    truck->SetGasInput(1);
    truck->SetMaxSpeed(30);
    Steps(60);
    Vector3 forward = truck->transform()->forward();
    // A forward.x of 0.3 is a heading of about 17 degrees to the right.
    EXPECT_GT(forward.x, 0.3f);  // turned right
    EXPECT_GT(truck->transform()->position().x, 0.5f);
}

TEST_F(VehicleTest, HandbrakeStopsAndAnEngineNotStartedGivesNoDrive) {
    truck->SetGasInput(1);
    Steps(100);
    ASSERT_GT(truck->speed(), 20.0f);
    // The gas is still fully on, so the handbrake has to win against the engine.
    truck->SetHandbrakeInput(1);
    Steps(100);
    EXPECT_NEAR(truck->speed(), 0.0f, 0.1f);

    // Assembled by hand, with nothing here that starts its engine. At half its height of 1.5 the
    // box has its underside at y = 0, and 20 units to the side it stays clear of the truck.
    auto* go = GameObject::Create("Unstarted");
    go->transform()->SetPosition({20, 0.75f, 0});
    go->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
    go->AddComponent<Rigidbody>()->SetMass(1000);
    auto* unstarted = go->AddComponent<ArcadeVehicleController>();
    Steps(5);
    unstarted->SetGasInput(1);
    Steps(50);
    EXPECT_FALSE(unstarted->engineRunning());
    EXPECT_NEAR(unstarted->speed(), 0.0f, 0.05f);
    EXPECT_EQ(unstarted->engineRPM(), 0.0f);
}

TEST_F(VehicleTest, DrivingIntoAWallReportsTheCollisionWithTheWallsLayer) {
    constexpr int kBuildings = 8;
    GameObject* wall = scene.StaticBox("Wall", {0, 2, 20}, {10, 4, 1}, kBuildings);
    CallbackRecorder* truckRec = scene.Record(truck);
    CallbackRecorder* wallRec = scene.Record(wall);
    truck->SetGasInput(1);
    Steps(250);
    // The truck keeps pushing against the wall with the gas on; lasting contact must not be
    // reported as a second enter.
    EXPECT_EQ(truckRec->Count("CollisionEnter Wall"), 1);
    EXPECT_EQ(wallRec->Count("CollisionEnter Truck"), 1);
    auto it = std::find_if(truckRec->collisions.begin(), truckRec->collisions.end(),
                           [](const Collision& c) { return c.name == "Wall"; });
    ASSERT_NE(it, truckRec->collisions.end());
    EXPECT_EQ(it->layer, kBuildings);
    // Negative for a truck moving along +z: as seen from the truck, the wall is what approaches.
    EXPECT_LT(it->relativeVelocity.z, -5.0f);  // met head-on
    EXPECT_EQ(wallRec->collisions.front().layer, 3);
    // The wall's near face is at 20 - 0.5 = 19.5, the truck's nose 2 ahead of its centre, and 0.05
    // is tolerance, so the centre must stay below 17.55.
    EXPECT_LT(truck->transform()->position().z, 19.5f - 2.0f + 0.05f);  // stopped at the wall
}

TEST_F(VehicleTest, SameInputsGiveTheSameRun) {
    auto run = [this] {
        // Both runs start from a reset engine and a new harness, so nothing carries over from
        // SetUp or from the first run. The truck member is not used after this.
        Engine::Reset();
        scene = PhysicsHarness();
        scene.Ground();
        scene.StaticBox("Wall", {4, 2, 25}, {6, 4, 1});
        ArcadeVehicleController* v = scene.Vehicle("Truck", {0, 0, 0});
        Steps(5);
        v->SetGasInput(1);
        v->SetTurboBoost(1);
        for (int i = 0; i < 200; ++i) {
            v->SetSteerInput(i < 80 ? 0.3f : -0.6f);
            Steps(1);
        }
        return std::make_pair(v->transform()->position(), v->transform()->rotation());
    };
    auto first = run();
    auto second = run();
    // Compared exactly on purpose: a tolerance would hide small differences between runs, which
    // grow with time.
    EXPECT_EQ(first.first.x, second.first.x);
    EXPECT_EQ(first.first.z, second.first.z);
    EXPECT_EQ(first.second.y, second.second.y);
    EXPECT_EQ(first.second.w, second.second.w);
}

}  // namespace
}  // namespace Engine
