/*
 * Runs small physics scenes step by step and checks which contact callbacks reach which object,
 * how often, and what each report carries. A test builds its bodies through the scene helper,
 * attaches recorders, calls Steps() and then counts recorded strings such as "TriggerEnter Ball",
 * where the name is that of the other object. A recorder has to be attached before the steps it is
 * meant to witness. One step is 0.02 seconds, and box sizes are full widths, so a crate of size 1
 * rests on the ground at y = 0.5.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PhysicsHarness.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, TriggerEnterAndExitFireOnceEachWhenABodyPassesThrough) {
    GameObject* zone = scene.Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Rigidbody* ball = scene.Ball("Ball", {-5, 0, 0}, 0.25f);
    // With gravity the ball would drop nearly 3 units on its way and miss the zone.
    ball->SetUseGravity(false);
    ball->SetVelocity({5, 0, 0});
    CallbackRecorder* zoneRec = scene.Record(zone);
    CallbackRecorder* ballRec = scene.Record(ball);

    // The ball moves 0.1 per step, so it goes from x = -5 to about 10. Crossing a zone 2 wide
    // takes at least 20 steps, which leaves plenty of room above the 5 stays asked for.
    Steps(150);  // three seconds: through the zone and well past it
    EXPECT_GT(ball->transform()->position().x, 5.0f);
    EXPECT_EQ(zoneRec->own.front(), "TriggerEnter Ball");
    EXPECT_EQ(zoneRec->Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(zoneRec->Count("TriggerExit Ball"), 1);
    EXPECT_GT(zoneRec->Count("TriggerStay Ball"), 5);
    EXPECT_EQ(ballRec->Count("TriggerEnter Zone"), 1);
    EXPECT_EQ(ballRec->Count("TriggerExit Zone"), 1);
    EXPECT_EQ(ballRec->own.back(), "TriggerExit Zone");
    EXPECT_TRUE(ballRec->collisions.empty());  // a trigger never pushes or collides
    EXPECT_NEAR(ball->velocity().x, 5.0f, 1e-3f);
}

TEST_F(ContactTest, KinematicBodyInsideAStaticTriggerIsReportedButStaticOnesAreNot) {
    // Mover and Rock both overlap the zone from the start. What sets them apart is that Mover has
    // a Rigidbody and Rock has none: a pair in which neither side has a body is not reported.
    GameObject* zone = scene.Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    scene.KinematicBox("Mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    scene.StaticBox("Rock", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    CallbackRecorder* rec = scene.Record(zone);
    Steps(3);
    EXPECT_EQ(rec->Count("TriggerEnter Mover"), 1);
    EXPECT_EQ(rec->Count("TriggerEnter Rock"), 0);
}

// The ways a touching crate can vanish. The first two take the whole object away, the last two
// just its collider, which decides whether the crate itself can still be told.
enum class Removal { Destroy, Deactivate, DisableCollider, DestroyCollider };

class ContactExitTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(ContactExitTest, FiresWhenTheTouchingBodyGoesAway) {
    GameObject* table = scene.StaticBox("Table", {0, 0, 0}, {4, 1, 4});
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 1, 0}, {1, 1, 1});
    CallbackRecorder* tableRec = scene.Record(table);
    CallbackRecorder* crateRec = scene.Record(crate);
    Steps(10);
    // The crate starts exactly on the table top (0.5 + 0.5 = 1), so contact begins at once.
    // Without this enter the exit checked below would mean nothing.
    ASSERT_EQ(tableRec->Count("CollisionEnter Crate"), 1);

    switch (GetParam()) {
        case Removal::Destroy:
            Destroy(crate->gameObject());
            break;
        case Removal::Deactivate:
            crate->gameObject()->SetActive(false);
            break;
        case Removal::DisableCollider:
            crate->GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case Removal::DestroyCollider:
            Destroy(crate->GetComponent<BoxCollider>());
            break;
    }
    // More than one step, so that an exit reported twice would be caught as well.
    Steps(3);
    EXPECT_EQ(tableRec->Count("CollisionExit Crate"), 1);
    ASSERT_FALSE(tableRec->collisions.empty());
    EXPECT_EQ(tableRec->collisions.back().name, "Crate");  // told even when the crate is gone
    // The recorder sits on the crate's object. After Destroy it is gone with that object and
    // crateRec must not be read, so the crate's own exit is checked just where the object stays
    // alive and active.
    bool crateStillListens = GetParam() == Removal::DisableCollider || GetParam() == Removal::DestroyCollider;
    if (crateStillListens) {
        EXPECT_EQ(crateRec->Count("CollisionExit Table"), 1);
    }
    EXPECT_EQ(tableRec->Count("CollisionEnter Crate"), 1);
}

// Each value becomes a test of its own. A new Removal needs an entry here as well as a case in the
// switch, or it is not run.
INSTANTIATE_TEST_SUITE_P(Removals, ContactExitTest,
                         ::testing::Values(Removal::Destroy, Removal::Deactivate, Removal::DisableCollider,
                                           Removal::DestroyCollider));

TEST_F(ContactTest, TriggerExitFiresWhenTheTriggerIsDisabledWhileOccupied) {
    GameObject* zone = scene.Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Rigidbody* ball = scene.Ball("Ball", {0, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    CallbackRecorder* ballRec = scene.Record(ball);
    Steps(2);
    ASSERT_EQ(ballRec->Count("TriggerEnter Zone"), 1);
    zone->SetActive(false);
    // No step runs between switching the zone off and this check, so the exit has to be sent from
    // within SetActive.
    EXPECT_EQ(ballRec->Count("TriggerExit Zone"), 1);  // at once: the zone still exists
    zone->SetActive(true);
    Steps(2);
    // Switching the zone back on starts a new overlap, so a second enter is right although the
    // ball never left the place.
    EXPECT_EQ(ballRec->Count("TriggerEnter Zone"), 2);
}

TEST_F(ContactTest, LayerMatrixFiltersContactsAndTriggers) {
    constexpr int kBalls = 8, kFloor = 9;
    Physics::IgnoreLayerCollision(kBalls, kFloor);
    // Asked with the layers swapped, since ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloor, kBalls));
    scene.StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, kFloor);
    GameObject* zone = scene.Trigger("Zone", {0, -3, 0}, {4, 1, 4}, kFloor);
    Rigidbody* ghost = scene.Ball("Ghost", {0, 1, 0}, 0.25f, 1, kBalls);
    Rigidbody* solid = scene.Ball("Solid", {3, 1, 0}, 0.25f, 1, 0);
    CallbackRecorder* ghostRec = scene.Record(ghost);
    CallbackRecorder* zoneRec = scene.Record(zone);
    // Two seconds of free fall cover nearly 20 units, far more than needed to pass the floor and
    // the zone. The solid ball, on a layer that is not ignored, shows that the same floor does
    // hold others: it rests at its radius, 0.25.
    Steps(100);
    EXPECT_LT(ghost->transform()->position().y, -5.0f);  // fell through floor and zone
    EXPECT_TRUE(ghostRec->own.empty());
    EXPECT_TRUE(zoneRec->own.empty());
    EXPECT_NEAR(solid->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(ContactTest, IgnoringALayerPairWhileTouchingEndsTheContact) {
    scene.StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    Rigidbody* ball = scene.Ball("Ball", {0, 0.25f, 0}, 0.25f, 1, 8);
    CallbackRecorder* rec = scene.Record(ball);
    Steps(5);
    // This relies on layers 8 and 9 colliding at the start, although the test above ignores that
    // same pair, so a changed layer matrix must not carry over between tests.
    ASSERT_EQ(rec->Count("CollisionEnter Floor"), 1);
    // Nothing moves here; the change of the matrix alone must end a contact that already exists,
    // within the next step.
    Physics::IgnoreLayerCollision(8, 9);
    Steps(1);
    EXPECT_EQ(rec->Count("CollisionExit Floor"), 1);
}

TEST_F(ContactTest, CallbacksReachTheBodyObjectForAChildCollider) {
    scene.Ground();
    auto* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition({0, 2, 0});
    // The body sits on the parent and the only collider on the child, so a contact has to be
    // passed to both objects: the one owning the collider and the one owning the body.
    auto* rb = truck->AddComponent<Rigidbody>();
    auto* cab = GameObject::Create("Cab", truck->transform());
    cab->AddComponent<BoxCollider>();
    CallbackRecorder* truckRec = scene.Record(truck);
    CallbackRecorder* cabRec = scene.Record(cab);
    Steps(80);
    EXPECT_EQ(truckRec->Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(cabRec->Count("CollisionEnter Ground"), 1);
    // The box has its default size of 1, so the truck comes to rest with its centre at 0.5.
    EXPECT_NEAR(truck->transform()->position().y, 0.5f, 0.03f);
    EXPECT_EQ(rb, cab->GetComponent<BoxCollider>()->attachedRigidbody());
}

TEST_F(ContactTest, EachShapeOfABodyReportsWhatItTouches) {
    scene.StaticBox("PadLeft", {-2, -0.5f, 0}, {2, 1, 2});
    scene.StaticBox("PadRight", {2, -0.5f, 0}, {2, 1, 2});
    auto* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 1, 0});
    cart->AddComponent<Rigidbody>();
    // Each side box hangs over one pad, at x = -2 and x = 2, and the cart's object has no collider
    // of its own. A side must hear of its own pad and not of the other, while the cart hears of
    // both.
    CallbackRecorder* sides[2];
    for (int i = 0; i < 2; ++i) {
        auto* side = GameObject::Create(i ? "Right" : "Left", cart->transform());
        side->transform()->SetLocalPosition({i ? 2.0f : -2.0f, 0, 0});
        side->AddComponent<BoxCollider>();
        sides[i] = scene.Record(side);
    }
    CallbackRecorder* cartRec = scene.Record(cart);
    Steps(80);
    EXPECT_EQ(sides[0]->Count("CollisionEnter PadLeft"), 1);
    EXPECT_EQ(sides[0]->Count("CollisionEnter PadRight"), 0);
    EXPECT_EQ(sides[1]->Count("CollisionEnter PadRight"), 1);
    EXPECT_EQ(sides[1]->Count("CollisionEnter PadLeft"), 0);
    EXPECT_EQ(cartRec->Count("CollisionEnter PadLeft"), 1);  // the body's object hears both
    EXPECT_EQ(cartRec->Count("CollisionEnter PadRight"), 1);
    EXPECT_NEAR(cart->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(ContactTest, ColliderMovedUnderAnotherBodyGoesWithIt) {
    scene.Ground();
    Rigidbody* left = scene.DynamicBox("Left", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* right = scene.DynamicBox("Right", {3, 0.5f, 0}, {1, 1, 1});
    auto* bumper = GameObject::Create("Bumper", left->transform());
    bumper->transform()->SetLocalPosition({0, 0, 1});
    auto* box = bumper->AddComponent<BoxCollider>();
    Steps(5);
    ASSERT_EQ(box->attachedRigidbody(), left);
    // Passing false keeps the local position, so the bumper jumps to one unit in front of the
    // right crate. Its collider must belong to the new body at once, before any step.
    bumper->transform()->SetParent(right->transform(), false);
    EXPECT_EQ(box->attachedRigidbody(), right);
    right->SetVelocity({0, 0, 2});
    Steps(10);
    EXPECT_NEAR(bumper->transform()->position().z, right->transform()->position().z + 1, 1e-3f);
    RaycastHit hit;
    // The ray comes from z = 10 towards the crate. The bumper sticks out a unit further on that
    // side than the crate's own box, so it is hit first, and the hit must name the body that now
    // carries it.
    ASSERT_TRUE(Physics::Raycast(Ray({3, 0.5f, 10}, {0, 0, -1}), hit));
    EXPECT_EQ(hit.collider.Get(), box);
    EXPECT_EQ(hit.rigidbody.Get(), right);
}

TEST_F(ContactTest, TriggerOnARemovedBodyStaysWhereItIsAsAStaticTrigger) {
    Rigidbody* carrier = scene.KinematicBox("Carrier", {0, 0, 0}, {1, 1, 1});
    auto* sensor = GameObject::Create("Sensor", carrier->transform());
    auto* trigger = sensor->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(2);
    Rigidbody* ball = scene.Ball("Ball", {0, 0, 1.5f}, 0.25f);
    ball->SetUseGravity(false);
    CallbackRecorder* rec = scene.Record(sensor);
    Steps(2);
    EXPECT_EQ(rec->Count("TriggerEnter Ball"), 1);
    // Destroys the Rigidbody component and not its object, so the sensor lives on, without a body.
    // The pair is still reportable because the ball has one.
    DestroyImmediate(carrier);
    EXPECT_EQ(trigger->attachedRigidbody(), nullptr);
    Steps(2);
    EXPECT_EQ(rec->Count("TriggerExit Ball"), 0);  // the ball still has a body: the overlap goes on
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
}

/// Destroys `victim` from inside its first stay report and keeps what it was told after that.
class DestroyInsideStay : public Behaviour {
public:
    // Doubles as the switch: null means there is nothing to destroy, or that it has been done.
    GameObject* victim = nullptr;
    std::string nameAfter;
    size_t contactsBefore = 0, contactsAfter = 0;
    int exitsOfVictim = 0;

    void OnCollisionStay(const Collision& c) override {
        if (!victim || c.name != "Kept") return;
        contactsBefore = c.contacts.size();
        GameObject* v = victim;
        // Cleared before the destruction, which calls back into this object while it runs. It also
        // keeps later stays from destroying the same object twice.
        victim = nullptr;
        DestroyImmediate(v);  // the victim's exit is reported to this object in the middle
        // Reads the same report again after the nested one. If both were built in one shared
        // buffer, the name and contacts here would now be those of the victim.
        nameAfter = c.name;
        contactsAfter = c.contacts.size();
    }
    // The comparison adds 1 or 0, so exits of other objects leave the count alone.
    void OnCollisionExit(const Collision& c) override { exitsOfVictim += c.name == "Victim"; }
};

TEST_F(ContactTest, ReportNestedInACallbackLeavesTheOuterReportIntact) {
    GameObject* table = scene.StaticBox("Table", {0, 0, 0}, {8, 1, 4});
    scene.DynamicBox("Kept", {-2, 1, 0}, {1, 1, 1});
    Rigidbody* victim = scene.DynamicBox("Victim", {2, 1, 0}, {1, 1, 1});
    Steps(10);
    // Added once both crates have settled, so the next stay for Kept already carries contacts. The
    // crates stand 4 apart and do not touch each other.
    auto* destroyer = table->AddComponent<DestroyInsideStay>();
    destroyer->victim = victim->gameObject();
    Steps(2);
    EXPECT_EQ(destroyer->exitsOfVictim, 1);
    EXPECT_EQ(destroyer->nameAfter, "Kept");
    EXPECT_GT(destroyer->contactsBefore, 0u);
    EXPECT_EQ(destroyer->contactsAfter, destroyer->contactsBefore);
    // Further steps must not report the exit again.
    Steps(2);  // the kept crate goes on being reported
    EXPECT_EQ(destroyer->exitsOfVictim, 1);
}

TEST_F(ContactTest, CollisionCarriesTheOtherObjectAndContactsFacingTheReceiver) {
    // The 4 is the ground's layer and the 7 at the end of the ball's line is the ball's; each is
    // expected in the report that the other side receives.
    GameObject* ground = scene.Ground(4);
    ground->tag = "Road";
    Rigidbody* ball = scene.Ball("Ball", {0, 1, 0}, 0.5f, 1, 7);
    CallbackRecorder* ballRec = scene.Record(ball);
    CallbackRecorder* groundRec = scene.Record(ground);
    // The ball falls half a unit, which takes about 0.3 seconds, well inside these 0.8. It lands
    // at about 3 units per second, so the relative velocity asked for below is comfortably above
    // 1.
    Steps(40);
    ASSERT_FALSE(ballRec->collisions.empty());
    const Collision& seenByBall = ballRec->collisions.front();
    EXPECT_EQ(seenByBall.gameObject.Get(), ground);
    EXPECT_EQ(seenByBall.tag, "Road");
    EXPECT_EQ(seenByBall.layer, 4);
    EXPECT_EQ(seenByBall.collider.Get(), ground->GetComponent<BoxCollider>());
    // The ground is a collider without a body, so there is nothing to point to here, whereas the
    // ground's own report names the ball's body.
    EXPECT_EQ(seenByBall.rigidbody.Get(), nullptr);
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_GT(seenByBall.contacts.front().normal.y, 0.99f);  // ground pushes the ball up
    EXPECT_NEAR(seenByBall.contacts.front().point.y, 0.0f, 0.05f);
    EXPECT_GT(seenByBall.relativeVelocity.y, 1.0f);  // the ground rises toward the falling ball
    const Collision& seenByGround = groundRec->collisions.front();
    EXPECT_EQ(seenByGround.rigidbody.Get(), ball);
    EXPECT_EQ(seenByGround.layer, 7);
    // Both sides see the same contact with the normal turned towards themselves: up for the ball,
    // down for the ground.
    EXPECT_LT(seenByGround.contacts.front().normal.y, -0.99f);
}

TEST_F(ContactTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    struct Thrower : Behaviour {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    scene.Ground();
    Rigidbody* ball = scene.Ball("Ball", {0, 0.5f, 0}, 0.5f);
    // Sits on the same object as the recorder and is added before it. The exception must be caught
    // around the single callback, so that the recorder still gets its enter and the step goes on.
    ball->gameObject()->AddComponent<Thrower>();
    CallbackRecorder* rec = scene.Record(ball);
    Steps(5);
    EXPECT_EQ(rec->Count("CollisionEnter Ground"), 1);
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "OnCollisionEnter on 'Ball': boom")) << logs.Dump();
}

TEST_F(ContactTest, KinematicTeleportFiresNoSpuriousContacts) {
    scene.Ground();
    Rigidbody* ball = scene.Ball("Ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody* slab = scene.KinematicBox("Slab", {-10, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* ballRec = scene.Record(ball);
    CallbackRecorder* slabRec = scene.Record(slab);
    Steps(10);
    // Straight across the ball's place in one jump: nothing in between is touched or pushed.
    slab->transform()->SetPosition({10, 0.5f, 0});
    Steps(10);
    EXPECT_EQ(ballRec->Count("CollisionEnter Slab"), 0);
    // Not even the ground is recorded, although the slab stands on it: a kinematic body and a
    // static collider do not collide with each other.
    EXPECT_TRUE(slabRec->own.empty());
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(ball->velocity().magnitude(), 0.0f, 1e-2f);
    EXPECT_NEAR(slab->velocity().magnitude(), 0.0f, 1e-4f);  // a teleport gives no velocity
}

TEST_F(ContactTest, FrozenBodyTeleportedOnTheGroundKeepsOneContinuousContact) {
    scene.Ground();
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);
    // Gives the crate a speed that the reset below has to remove. If it survived, the crate would
    // slide on from x = 20 and miss the tight tolerance.
    crate->SetVelocity({3, 0, 0});
    Steps(10);
    // The truck's reset: freeze, put at the spawn point, unfreeze, all between two steps.
    crate->SetIsKinematic(true);
    crate->transform()->SetPosition({20, 0.5f, 5});
    crate->SetIsKinematic(false);
    Steps(10);
    // The crate touches the ground before and after the jump, and no step runs in between, so the
    // contact counts as one: no exit and no second enter.
    EXPECT_EQ(rec->Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(rec->Count("CollisionExit Ground"), 0);
    EXPECT_NEAR(crate->transform()->position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().z, 5.0f, 1e-3f);
    EXPECT_NEAR(crate->velocity().magnitude(), 0.0f, 1e-2f);
}

TEST_F(ContactTest, SleepingBodyKeepsReportingUntilMovedAway) {
    scene.Ground();
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);
    // Four seconds at rest, enough for the crate to fall asleep.
    Steps(200);
    ASSERT_TRUE(crate->IsSleeping());
    int stays = rec->Count("CollisionStay Ground");
    Steps(5);
    // Exactly one stay per step, even though the sleeping pair is no longer being simulated.
    EXPECT_EQ(rec->Count("CollisionStay Ground"), stays + 5);
    crate->transform()->SetPosition({0, 5, 0});  // teleported off the ground while asleep
    Steps(1);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_EQ(rec->Count("CollisionExit Ground"), 1);
}

TEST_F(ContactTest, StaticCollidersAddedOrMovedOntoASleepingBodyAreMetAndKeepReporting) {
    scene.Ground();
    Rigidbody* crate = scene.DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* other = scene.DynamicBox("Other", {20, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);
    CallbackRecorder* otherRec = scene.Record(other);
    Steps(200);
    ASSERT_TRUE(crate->IsSleeping());
    ASSERT_TRUE(other->IsSleeping());
    // Added where the sleeping crate stands: it is met although neither side moves.
    GameObject* zone = scene.Trigger("Zone", {0, 0.5f, 0}, {2, 2, 2});
    // Moved onto the other sleeping crate from afar.
    GameObject* post = scene.StaticBox("Post", {40, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    // Lets the post exist at its distant place for a step, so that what follows is a move and not
    // an addition.
    Steps(1);
    // The post reaches from z = 0.35 to 0.85 and the crate ends at 0.5, so they overlap by 0.15.
    post->transform()->SetPosition({20, 0.5f, 0.6f});
    Steps(2);
    EXPECT_EQ(rec->Count("TriggerEnter Zone"), 1);
    // Adding both kinds of enter makes sure that the post is met once in total, whichever way it
    // is reported.
    EXPECT_EQ(otherRec->Count("CollisionEnter Post") + otherRec->Count("TriggerEnter Post"), 1);
    Steps(200);
    // The crate must be asleep again before stays are counted, or the count would say nothing
    // about sleeping pairs.
    ASSERT_TRUE(crate->IsSleeping());
    // The pairs sleep with the crates, still touching: stays go on, no exit.
    const int stays = rec->Count("TriggerStay Zone");
    Steps(5);
    EXPECT_EQ(rec->Count("TriggerStay Zone"), stays + 5);
    EXPECT_EQ(rec->Count("TriggerExit Zone"), 0);
    EXPECT_EQ(rec->Count("CollisionExit Ground"), 0);
    (void)zone;
}

TEST_F(ContactTest, ALayerChangedWhileNothingMovesIsStillTakenUp) {
    constexpr int kHidden = 12;
    Physics::IgnoreLayerCollision(kHidden, 0);
    GameObject* zone = scene.Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    scene.KinematicBox("Mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    CallbackRecorder* rec = scene.Record(zone);
    Steps(3);
    ASSERT_EQ(rec->Count("TriggerEnter Mover"), 1);
    // The layer is a plain field, so no setter can announce the change. The steps that follow have
    // to notice it themselves, although both objects stand still.
    zone->layer = kHidden;
    Steps(2);
    EXPECT_EQ(rec->Count("TriggerExit Mover"), 1);
    zone->layer = 0;
    Steps(2);
    // Back on the old layer the overlap starts afresh, which makes a second enter.
    EXPECT_EQ(rec->Count("TriggerEnter Mover"), 2);
}

TEST_F(ContactTest, APairThatBeginsAfterAnotherEndedCarriesItsOwnOtherSide) {
    GameObject* left = scene.StaticBox("LeftPad", {-3, -0.5f, 0}, {2, 1, 2});
    left->tag = "Left";
    GameObject* right = scene.StaticBox("RightPad", {3, -0.5f, 0}, {2, 1, 2});
    right->tag = "Right";
    Rigidbody* crate = scene.DynamicBox("Crate", {-3, 0.5f, 0}, {1, 1, 1});
    CallbackRecorder* rec = scene.Record(crate);
    Steps(10);
    ASSERT_EQ(rec->Count("CollisionEnter LeftPad"), 1);
    for (int hop = 0; hop < 3; ++hop) {
        // The hops go right, left, right. Counting the start on the left pad, that makes two
        // enters on the right, two exits from the left and one exit from the right.
        crate->transform()->SetPosition({hop % 2 ? -3.0f : 3.0f, 0.5f, 0});
        Steps(10);
    }
    EXPECT_EQ(rec->Count("CollisionEnter RightPad"), 2);
    EXPECT_EQ(rec->Count("CollisionExit LeftPad"), 2);
    EXPECT_EQ(rec->Count("CollisionExit RightPad"), 1);
    ASSERT_FALSE(rec->collisions.empty());
    // The last report must describe the pad it belongs to, with nothing left over from the pair
    // that ended just before.
    EXPECT_EQ(rec->collisions.back().name, "RightPad");
    EXPECT_EQ(rec->collisions.back().tag, "Right");
}

}  // namespace
}  // namespace Engine
