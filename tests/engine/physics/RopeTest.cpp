/*
 * Builds ropes out of jointed rigid bodies and checks how they hang, follow their attachments,
 * count contacts and react to being slowed, frozen or driven. Each test adds a Rope to a new
 * object, sets whatever nodes, joint values and attachments it needs, and then calls Rebuild,
 * which makes the links that the rest of the test examines. Steps advances the simulation, after
 * which link positions, velocities or contact counts are compared. Point supplies bare transforms
 * to hang a rope from, and LinkEnd gives the points where neighbouring links should meet.
 */
#include <gtest/gtest.h>

#include "PhysicsHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeLink.h"

namespace Engine {
namespace {

class RopeTest : public PhysicsTest {
protected:
    Transform* Point(const std::string& name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // Link i's two ends in world space.
    static Vector3 LinkEnd(RopeLink* link, float sign) {
        // The capsule lies along the link's local z, so half its height in that direction is an
        // end: sign -1 gives the end toward the rope's start, +1 the one toward its end.
        auto* capsule = link->GetComponent<CapsuleCollider>();
        float half = capsule->height() * 0.5f;
        return link->transform()->TransformPoint({0, 0, sign * half});
    }
};

TEST_F(RopeTest, ChainOfLinksHangsBetweenItsAttachmentsAndFollowsThem) {
    Transform* hydrant = Point("Hydrant", {0, 5, 0});
    Transform* dragger = Point("Dragger", {3, 5, 0});
    auto* hose = GameObject::Create("Hose");
    hose->tag = "RedRope";
    hose->layer = 6;
    auto* rope = hose->AddComponent<Rope>();
    // The second numbers add up to the link count: 2 + 4 = 6 links, numbered straight through from
    // 0.
    rope->nodes = {{1.0f, 2}, {2.0f, 4}};
    rope->Attach(RopeEnd::Start, hydrant);
    rope->Attach(RopeEnd::End, dragger);
    rope->Rebuild();

    std::vector<RopeLink*> links = rope->links();
    // Stops the test on a wrong count, because links[2], front() and back() are used further down.
    ASSERT_EQ(links.size(), 6u);
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i]->gameObject()->name, "Link " + std::to_string(i));
        EXPECT_EQ(links[i]->index(), static_cast<int>(i));
        EXPECT_EQ(links[i]->rope(), rope);
        EXPECT_EQ(links[i]->transform()->parent(), hose->transform());
        EXPECT_EQ(links[i]->gameObject()->tag, "RedRope");
        EXPECT_EQ(links[i]->gameObject()->layer, 6);
        ASSERT_NE(links[i]->rigidbody(), nullptr);
    }
    // Recording starts before the first step, so a collision while the rope settles would be seen
    // too.
    CallbackRecorder* middle = scene.Record(links[2]);

    Steps(100);
    EXPECT_LT((LinkEnd(links.front(), -1) - hydrant->position()).magnitude(), 0.05f);
    EXPECT_LT((LinkEnd(links.back(), 1) - dragger->position()).magnitude(), 0.05f);
    // Six links have five joints; writing i + 1 < size() also keeps the unsigned arithmetic from
    // wrapping if the list were empty.
    for (size_t i = 0; i + 1 < links.size(); ++i)
        EXPECT_LT((LinkEnd(links[i], 1) - LinkEnd(links[i + 1], -1)).magnitude(), 0.05f) << i;
    EXPECT_TRUE(middle->own.empty());  // neighbours never collide

    // The dragger is lifted and carried like a tween would: the rope's end goes with it.
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.03 units per step, from (3, 5, 0) to a point about 2.3 units from the hydrant,
        // so the rope is never asked to stretch.
        dragger->SetPosition({3 - 0.02f * i, 5 + 0.01f * i, 0.02f * i});  // ends at (2, 5.5, 1)
        Steps(1);
    }
    Steps(50);
    EXPECT_LT((LinkEnd(links.back(), 1) - dragger->position()).magnitude(), 0.05f);
    EXPECT_LT((LinkEnd(links.front(), -1) - hydrant->position()).magnitude(), 0.05f);
}

TEST_F(RopeTest, LinkStaysInContactUntilEveryTouchingObjectHasGone) {
    auto* hose = GameObject::Create("Hose");
    hose->tag = "GreenRope";
    auto* rope = hose->AddComponent<Rope>();
    // One node with one link, so front() is the whole rope and no neighbour can disturb the count.
    rope->nodes = {{2.0f, 1}};
    rope->Rebuild();
    RopeLink* link = rope->links().front();
    link->ignoredTags = {"Ground", "Untagged"};
    link->ignoreSameTag = true;
    // Pinned in place so that only the objects around it change.
    link->rigidbody()->SetUseGravity(false);
    link->rigidbody()->SetConstraints(RigidbodyConstraints::FreezeAll);
    Vector3 at = link->transform()->position();

    auto touching = [&](const std::string& name, float dz, const std::string& tag) {
        // The box is 1 high and centred 0.55 below the link, which puts its top face 0.05 under
        // the link's axis, inside the capsule's reach. The dz values spread the five boxes along
        // the link.
        GameObject* box = scene.StaticBox(name, at + Vector3(0, -0.55f, dz), {0.4f, 1, 0.4f});
        box->tag = tag;
        return box;
    };
    GameObject* redHose = touching("RedHose", -0.6f, "RedRope");
    GameObject* hydrant = touching("Hydrant", 0.6f, "Hydrant");
    touching("Road", 0, "Ground");
    touching("Rock", 0.3f, "Untagged");
    touching("Twin", -0.3f, "GreenRope");
    Steps(3);
    EXPECT_EQ(link->contactCount(), 2);  // the ground, untagged and same-colour boxes do not count
    EXPECT_TRUE(link->inContact());

    // Deactivating an object has to count as leaving, although the two never moved apart.
    redHose->SetActive(false);
    Steps(2);
    EXPECT_EQ(link->contactCount(), 1);
    EXPECT_TRUE(link->inContact());  // still on the hydrant

    // "Untagged" is on the ignore list, so an exit filtered by the current tag would skip this box
    // and leave the count stuck at 1.
    hydrant->tag = "Untagged";  // what it is called now does not matter to the exit
    Destroy(hydrant);
    Steps(2);
    EXPECT_EQ(link->contactCount(), 0);
    EXPECT_FALSE(link->inContact());

    // Coming back is a new contact, counted again from 0.
    redHose->SetActive(true);
    Steps(2);
    EXPECT_EQ(link->contactCount(), 1);
}

TEST_F(RopeTest, SlowDownAndKinematicLockActOnEveryLink) {
    Transform* top = Point("Top", {0, 5, 0});
    auto* rope = GameObject::Create("Hose")->AddComponent<Rope>();
    rope->transform()->SetEulerAngles({0, 90, 0});  // laid out along +X, so it swings down
    rope->Attach(RopeEnd::Start, top);
    rope->Rebuild();
    Steps(20);
    RopeLink* last = rope->links().back();
    // Makes sure the rope is really swinging; otherwise the zero speed checked below would prove
    // nothing.
    ASSERT_GT(last->rigidbody()->velocity().magnitude(), 1.0f);
    for (RopeLink* link : rope->links()) link->SlowDown(1);
    // Read before another step, since gravity would give the links speed again.
    EXPECT_NEAR(last->rigidbody()->velocity().magnitude(), 0.0f, 1e-6f);

    rope->SetLinksKinematic(true);
    Vector3 before = last->transform()->position();
    top->SetPosition({0, 8, 0});
    Steps(30);
    // Exact equality: while kinematic, the link must not move at all, even with its attachment
    // raised by 3 units.
    EXPECT_EQ(last->transform()->position(), before);
    rope->SetLinksKinematic(false);
    Steps(100);
    EXPECT_GT(last->transform()->position().y, before.y);  // pulled up by the moved top
}

TEST_F(RopeTest, JointDriveHoldsTheRopeStraightWhileFreeJointsLetItHang) {
    auto endHeight = [this](float maxForce) {
        Transform* top = Point("Top", {0, 5, 0});
        auto* rope = GameObject::Create("Hose")->AddComponent<Rope>();
        rope->transform()->SetEulerAngles({0, 90, 0});
        rope->nodes = {{1.0f, 2}};
        rope->jointSpring = 2000;
        rope->jointDamper = 50;
        // Spring and damper are the same in both runs; the force limit alone decides, and at 0 the
        // drive cannot push.
        rope->jointMaxForce = maxForce;
        rope->Attach(RopeEnd::Start, top);
        rope->Rebuild();
        Steps(150);
        // The height is taken before the rope is destroyed, and the step after Destroy lets the
        // removal take effect before the next run builds in the same place.
        float y = rope->links().back()->transform()->position().y;
        Destroy(rope->gameObject());
        Destroy(top->gameObject());
        Steps(1);
        return y;
    };
    float free = endHeight(0);
    float driven = endHeight(5000);
    EXPECT_LT(free, 4.6f);  // the loose joint folds down
    EXPECT_GT(driven, free + 0.1f);
}

}  // namespace
}  // namespace Engine
