#include <gtest/gtest.h>

#include "PhysicsHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BodyFallsAndRestsOnABox) {
    scene.StaticBox("Table", {0, 0, 0}, {4, 1, 4});
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 5, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);

    Steps(25);
    EXPECT_LT(crate->transform()->position().y, 4.0f);  // falling
    EXPECT_LT(crate->velocity().y, -1.0f);
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.03f);  // table top at 0.5, half size 0.5
    EXPECT_NEAR(crate->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(rec->Count("CollisionEnter Table"), 1);
    EXPECT_EQ(rec->Count("CollisionExit Table"), 0);
    EXPECT_GT(rec->Count("CollisionStay Table"), 100);
}

}  // namespace
}  // namespace Engine
