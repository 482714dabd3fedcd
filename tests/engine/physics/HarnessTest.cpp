/*
 * One scripted scene runs through the harness and is then judged from its shared log. Boxes, a
 * trigger and a truck are built first, recorders are attached to the objects of interest, and the
 * steps run. Afterwards a line's index in the log stands for its time, so comparing indices checks
 * the order of callbacks across different objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsHarness.h"

namespace Engine {
namespace {

using HarnessTest = PhysicsTest;

// The whole check in one scene: boxes, a dropped crate, a truck driving through a checkpoint
// into a wall, every callback in one log.
TEST_F(HarnessTest, DropAndDriveScenarioReportsTheExpectedCallbacks) {
    constexpr int kVehicles = 3, kBuildings = 8;
    scene.Record(scene.Ground());
    scene.StaticBox("BoxA", {-6, 0.5f, 5}, {1, 1, 1});
    GameObject* table = scene.StaticBox("Table", {6, 0.5f, 5}, {2, 1, 2});
    scene.Record(table);
    Rigidbody* crate = scene.DynamicBox("Crate", {6, 4, 5}, {1, 1, 1});
    scene.Record(crate);
    GameObject* checkpoint = scene.Trigger("Checkpoint", {0, 1, 10}, {6, 2, 1});
    scene.Record(checkpoint);
    GameObject* wall = scene.StaticBox("Wall", {0, 2, 30}, {10, 4, 1}, kBuildings);
    scene.Record(wall);
    ArcadeVehicleController* truck = scene.Vehicle("Truck", {0, 0, 0}, kVehicles);
    CallbackRecorder* truckRec = scene.Record(truck);

    Steps(10);
    truck->SetGasInput(1);
    Steps(300);

    // The crate lands on the table and stays; the truck passes the checkpoint, then hits the wall.
    auto at = [&](const std::string& line) {
        auto it = std::find(scene.log.begin(), scene.log.end(), line);
        EXPECT_NE(it, scene.log.end()) << line << "\n" << ::testing::PrintToString(scene.log);
        EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), line), 1) << line;
        return it - scene.log.begin();
    };
    at("Crate: CollisionEnter Table");
    at("Table: CollisionEnter Crate");
    auto enterZone = at("Checkpoint: TriggerEnter Truck");
    auto truckInZone = at("Truck: TriggerEnter Checkpoint");
    auto leaveZone = at("Checkpoint: TriggerExit Truck");
    auto hit = at("Truck: CollisionEnter Wall");
    auto wallHit = at("Wall: CollisionEnter Truck");
    EXPECT_LT(enterZone, leaveZone);
    EXPECT_LT(truckInZone, leaveZone);
    EXPECT_LT(leaveZone, hit);
    EXPECT_LT(leaveZone, wallHit);
    EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "Crate: CollisionExit Table"), 0);
    EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "Truck: CollisionExit Ground"), 0);

    const Collision* withWall = nullptr;
    for (const Collision& c : truckRec->collisions)
        if (c.name == "Wall" && !withWall) withWall = &c;
    ASSERT_NE(withWall, nullptr);
    EXPECT_EQ(withWall->layer, kBuildings);
    // The table top is at 0.5 + 0.5 = 1, and half the crate adds 0.5.
    EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.03f);
    // The wall's near face is at z = 29.5 and the truck's nose is 2 ahead of its centre, so it
    // should stop near 27.5; 0.1 is slack.
    EXPECT_LT(truck->transform()->position().z, 29.6f - 2.0f);
}

}  // namespace
}  // namespace Engine
