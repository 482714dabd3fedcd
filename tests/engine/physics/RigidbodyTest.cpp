/*
 * Checks how bodies move under gravity, forces, drag, constraints and contacts, and how they stay
 * tied to their transforms and colliders. Expected values come from stepping by hand at 0.02 s,
 * where the velocity is updated before the position. Tests that need exact motion switch gravity
 * off or set it themselves. State is read both right after a setter and after a step, since some
 * changes must show at once and others act only in the next step.
 */
#include <gtest/gtest.h>

#include "PhysicsHarness.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BodyFallsAndRestsOnABox) {
    scene.StaticBox("Table", {0, 0, 0}, {4, 1, 4});
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 5, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);

    // After half a second the crate has dropped about 9.81 * 0.0004 * 325 = 1.28, to about 3.72,
    // and is still well above the table.
    Steps(25);
    EXPECT_LT(crate->transform()->position().y, 4.0f);  // falling
    EXPECT_LT(crate->velocity().y, -1.0f);
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.03f);  // table top at 0.5, half size 0.5
    EXPECT_NEAR(crate->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(rec->Count("CollisionEnter Table"), 1);
    EXPECT_EQ(rec->Count("CollisionExit Table"), 0);
    // The fall of 4 takes about 45 of the 175 steps, which leaves some 130 for stays.
    EXPECT_GT(rec->Count("CollisionStay Table"), 100);
}

TEST_F(RigidbodyTest, FreeFallFollowsGravityAtTheFixedStep) {
    Rigidbody* ball = scene.Ball("Ball", {0, 100, 0}, 0.5f);
    Physics::SetGravity({0, -10, 0});
    Steps(50);  // one second
    EXPECT_NEAR(ball->velocity().y, -10.0f, 1e-3f);
    // Semi-implicit Euler: y = 100 - g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 10.0f * 0.0004f * 1275.0f, 1e-3f);
}

// Mass divides the push for Force and Impulse, and the step length scales it for Force and
// Acceleration. The four results are therefore 0.04, 0.08, 2 and 4.
TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step, for a push of 4 on a body of mass 2
    } cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = scene.Ball("Ball", {0, 0, 0}, 0.5f, 2);
        rb->SetUseGravity(false);
        rb->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);  // a force acts for one step only
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // Each case creates its ball at the origin, so the previous one has to be gone at once or
        // the two would overlap and collide.
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForceUsesTheBodysOwnAxes) {
    Rigidbody* rb = scene.Ball("Ball", {0, 0, 0}, 0.5f);
    rb->SetUseGravity(false);
    rb->transform()->SetEulerAngles({0, 90, 0});  // forward is now +X
    rb->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody* rb = scene.Ball("Ball", {0, 0, 0}, 0.5f);
    rb->SetUseGravity(false);
    rb->SetDrag(5);
    rb->SetVelocity({10, 0, 0});
    Steps(1);
    // One step removes 0.02 * 5 = 0.1 of the velocity, leaving 9.
    EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 0.02f * 5), 1e-4f);
    // Here the share is 0.02 * 100 = 2. Without a floor at zero the velocity would turn round to
    // -9.
    rb->SetDrag(100);  // more than a whole step's worth stops the body
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);
}

// Gravity stays on, so only the frozen Y axis holds the height, while X stays free and covers 1
// unit in the 50 steps. The spin is set after the constraints and must still have no effect.
TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* rb = scene.Ball("Ball", {0, 5, 0}, 0.5f);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 0, 0});
    rb->SetAngularVelocity({0, 3, 0});
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(rb->transform()->rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForcesAndSwitchingStopsIt) {
    Rigidbody* rb = scene.Ball("Ball", {0, 5, 0}, 0.5f);
    rb->SetVelocity({0, 0, 7});
    rb->SetIsKinematic(true);
    // Becoming kinematic clears the velocity immediately, without waiting for a step.
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    rb->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 5, 0));
    rb->SetIsKinematic(false);
    Steps(1);
    // One step of gravity is all there is: neither the old velocity of 7 nor the push of 100 was
    // kept for later.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4f);  // starts from rest
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicMovePositionSweepsAndPushesWhileTeleportsDoNot) {
    scene.Ground();
    Rigidbody* ball = scene.Ball("Ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody* pusher = scene.KinematicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* ballRec = scene.Record(ball);
    Steps(5);
    for (int i = 1; i <= 50; ++i) {
        // The target moves 0.1 per step, from x = -3 to 2, so the pusher travels at 5 units per
        // second and not in one jump.
        pusher->MovePosition({-3 + 0.1f * i, 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);  // the transform follows the move
    EXPECT_EQ(ballRec->Count("CollisionEnter Pusher"), 1);
    // The pusher's front face ends at 2 + 0.5 = 2.5, so the ball's centre must be beyond it.
    EXPECT_GT(ball->transform()->position().x, 2.5f);  // pushed ahead
}

TEST_F(RigidbodyTest, TransformAndBodyStayInStepBothWays) {
    Rigidbody* rb = scene.Ball("Ball", {0, 0, 0}, 0.5f);
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(10);
    EXPECT_NEAR(rb->transform()->position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
    rb->transform()->SetPosition({5, 5, 5});  // a teleport keeps the velocity
    EXPECT_EQ(rb->position(), Vector3(5, 5, 5));
    Steps(1);
    // The kept velocity adds 1 * 0.02 to the new position.
    EXPECT_NEAR(rb->transform()->position().x, 5.02f, 1e-4f);
    // Moving the parent carries the body along.
    auto* holder = GameObject::Create("Holder");
    rb->transform()->SetParent(holder->transform());
    // The holder was at the origin, so raising it by 10 takes the body from y = 5 to 15.
    holder->transform()->SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().y, 15.0f, 1e-4f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersUnlessSet) {
    auto* go = GameObject::Create("Cart");
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
    auto* wheel = go->AddComponent<BoxCollider>();
    wheel->SetCenter({2, 1, 0});
    // Two boxes of equal size at x = 0 and x = 2 balance at x = 1. Both are centred at y = 1, so
    // the height stays 1.
    EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, 1.0f, 1e-4f);
    rb->SetCenterOfMass({0, -1, 0});
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, -1, 0));
    // Resetting drops the explicit value and goes back to the one derived from the colliders.
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-4f);
    rb->SetUseGravity(false);
    Steps(5);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());  // the offset does not move the object
}

TEST_F(RigidbodyTest, RestingBodySleepsAndWakesOnAPush) {
    scene.Ground();
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Steps(200);
    EXPECT_TRUE(crate->IsSleeping());
    crate->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // The push wakes the body at the call itself, before any step has run.
    EXPECT_FALSE(crate->IsSleeping());
    Steps(5);
    // Five steps at about 5 units per second lift the crate from 0.5 to about 0.94.
    EXPECT_GT(crate->transform()->position().y, 0.8f);
    crate->Sleep();
    EXPECT_TRUE(crate->IsSleeping());
    crate->WakeUp();
    EXPECT_FALSE(crate->IsSleeping());
}

// The velocity is assigned while the scope is still open, and closing the scope must not reset it.
// The step comes after the closing brace.
TEST_F(RigidbodyTest, BodyBuiltInAScopeKeepsTheVelocityItWasGiven) {
    Rigidbody* rb = nullptr;
    {
        BuildScope build;
        rb = scene.Ball("Bomb", {0, 0, 0}, 0.25f);
        rb->SetUseGravity(false);
        rb->SetVelocity({0, 0, 4});
    }
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 4.0f, 1e-5f);
}

// The transform is moved while the object is inactive, and the body must take up that pose on
// return. Had the old velocity survived, the last five steps would have carried the ball 0.3 along
// X.
TEST_F(RigidbodyTest, ReactivatedBodyStartsAtRestWhereItsTransformIs) {
    Rigidbody* rb = scene.Ball("Ball", {0, 0, 0}, 0.5f);
    rb->SetUseGravity(false);
    rb->SetVelocity({3, 0, 0});
    Steps(5);
    rb->gameObject()->SetActive(false);
    rb->transform()->SetPosition({0, 0, 9});
    Steps(5);
    rb->gameObject()->SetActive(true);
    Steps(5);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 0, 9));
    EXPECT_EQ(rb->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, AddingABodyTurnsStaticCollidersIntoItsShapeAndRemovingItLeavesThemStatic) {
    scene.Ground();
    GameObject* box = scene.StaticBox("Box", {0, 3, 0}, {1, 1, 1});
    Steps(10);
    // With no body attached the box is static and hangs in the air.
    EXPECT_EQ(box->transform()->position().y, 3.0f);
    auto* rb = box->AddComponent<Rigidbody>();
    EXPECT_EQ(box->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    Steps(100);
    // It falls 2.5 in about 36 steps and rests with its centre half a unit above the ground.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
    DestroyImmediate(rb);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    RaycastHit hit;
    // The ray comes down from y = 5 and must meet the box before the ground, which shows that its
    // collider outlived the body.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject(), box);
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
}

}  // namespace
}  // namespace Engine
