/*
 * Checks raycasts, sphere casts and collider bounds against scenes whose distances can be worked
 * out by hand. Most tests query straight after building or changing the scene, without a physics
 * step, so they also require queries to pick up pending changes by themselves. Rays mostly run
 * along +Z, where a box centred at z with depth d is first hit at z - d/2.
 */
#include <gtest/gtest.h>

#include "PhysicsHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using QueryTest = PhysicsTest;

// Near spans z = 4 to 6, so the ray from the origin meets its face at distance 4 with the normal
// pointing back along -Z. Far is made first, so returning the first collider created would fail.
TEST_F(QueryTest, RaycastReportsTheNearestHitWithPointNormalDistanceAndObject) {
    GameObject* far = scene.StaticBox("Far", {0, 0, 10}, {2, 2, 2});
    Rigidbody* near = scene.DynamicBox("Near", {0, 0, 5}, {2, 2, 2});
    near->SetUseGravity(false);
    (void)far;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, Physics::DefaultRaycastLayers));
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_EQ(hit.collider.Get(), near->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody.Get(), near);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The limit of 3.9 ends just short of the face at 4.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 3.9f, Physics::DefaultRaycastLayers));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    // Made far to near, so that creation order is not the answer.
    for (int z : {12, 3, 9, 6}) scene.StaticBox("Box" + std::to_string(z), {0, 0, float(z)}, {1, 1, 1});
    // Starting at z = -1, the ray meets the near faces at distances 3.5, 6.5, 9.5 and 12.5.
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, -1}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 4u);
    const char* order[] = {"Box3", "Box6", "Box9", "Box12"};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].gameObject()->name, order[i]);
        if (i > 0) {
            EXPECT_LT(hits[i - 1].distance, hits[i].distance);
        }
    }
    // Only 3.5 and 6.5 lie within 7.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -1}, {0, 0, 1}), 7.0f).size(), 2u);

    // Into a kept buffer: the same hits, the buffer's earlier content gone.
    std::vector<RaycastHit> kept(5);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -1}, {0, 0, 1}), kept), 4);
    ASSERT_EQ(kept.size(), 4u);
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].gameObject()->name, order[i]);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -1}, {0, 0, -1}), kept), 0);
    EXPECT_TRUE(kept.empty());
}

// Four boxes stand in line, each with a different reason to be skipped or hit. Each case names the
// first box left once its mask and trigger setting have removed the nearer ones. For example,
// kNotEight drops OnEight and the layer 2 box, so the trigger Zone at z = 6 comes first, and
// ignoring triggers moves the hit on to Wall.
TEST_F(QueryTest, MasksLayersAndTriggersFilterQueries) {
    scene.StaticBox("OnEight", {0, 0, 2}, {1, 1, 1}, 8);
    scene.StaticBox("IgnoreRaycast", {0, 0, 4}, {1, 1, 1}, 2);
    scene.Trigger("Zone", {0, 0, 6}, {1, 1, 1});
    scene.StaticBox("Wall", {0, 0, 8}, {1, 1, 1});
    Ray ray({0, 0, 0}, {0, 0, 1});
    constexpr int kNotEight = Physics::DefaultRaycastLayers & ~(1 << 8);  // layer 2 stays out too
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* first;
    } cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "OnEight"},
        {kNotEight, QueryTriggerInteraction::UseGlobal, "Zone"},
        {kNotEight, QueryTriggerInteraction::Ignore, "Wall"},
        {1 << 2, QueryTriggerInteraction::UseGlobal, "IgnoreRaycast"},
        {LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore, "Wall"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit, 100, c.mask, c.triggers)) << c.first;
        EXPECT_EQ(hit.gameObject()->name, c.first);
    }
    // From here UseGlobal means that triggers are skipped, while an explicit Collide still
    // overrides the global setting.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    GameObject::Find("OnEight")->layer = 2;  // a layer changed at run time counts at once
    // Both OnEight at z = 2 and IgnoreRaycast at z = 4 are now on layer 2, so the nearer one wins.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 2));
    EXPECT_EQ(hit.gameObject()->name, "OnEight");
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, kNotEight));
    EXPECT_EQ(hit.gameObject()->name, "Wall");
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, kNotEight, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name, "Zone");
}

// The origin is at the centre of Around, whose far side at z = 1 lies on the ray's path. That side
// must not count as a hit, in the single query or in the list.
TEST_F(QueryTest, RayStartingInsideAColliderReportsOnlyWhatLiesAhead) {
    scene.StaticBox("Around", {0, 0, 0}, {2, 2, 2});
    scene.StaticBox("Ahead", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.gameObject()->name, "Ahead");
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1})).size(), 1u);
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStepAndSkipInactiveColliders) {
    GameObject* box = scene.StaticBox("Box", {0, 0, 5}, {1, 1, 1});
    Steps(1);
    RaycastHit hit;
    box->transform()->SetPosition({5, 0, 5});  // no step in between
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    ASSERT_TRUE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));
    box->transform()->SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));
    // With a z scale of 4 the box reaches from z = 3 to 7.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // Disabling the collider and deactivating its object are separate switches, so the collider is
    // enabled again before the second one is tried.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));
}

TEST_F(QueryTest, SphereCastFindsWhatTheRayMissesAndIgnoresWhereItStarts) {
    scene.StaticBox("Post", {0.8f, 0, 6}, {1, 1, 1});  // its edge is 0.3 off the ray's line
    scene.StaticBox("Start", {0, 0, 0}, {1, 1, 1});    // around the cast's origin
    RaycastHit hit;
    // Start reaches to z = 0.5, so the ray begins at 0.6 to be clear of it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0.6f}, {0, 0, 1}), hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject()->name, "Post");
    // The sphere touches the post's face z = 5.5 with its centre 0.4 before it (0.5 radius,
    // 0.3 sideways): at z = 5.1, within the sweep's tolerance.
    EXPECT_NEAR(hit.distance, 5.1f, 0.03f);
    EXPECT_NEAR(hit.point.z, 5.5f, 0.03f);
    // A radius of 0.2 is less than the 0.3 gap to the post, so the sphere passes by.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 20));
    // The contact comes at about 5.1, beyond the limit of 4.
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, 0}, {0, 0, 1}), 0.5f, hit, 4.0f));
}

// The colliders sit on child objects while the body is on the parent. A hit's gameObject is then
// the child that owns the shape, but its transform and rigidbody are those of the parent.
TEST_F(QueryTest, RaysHitEachShapeOfACompoundBodyAndRotatedShapes) {
    auto* truck = GameObject::Create("Truck");
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* cab = GameObject::Create("Cab", truck->transform());
    cab->transform()->SetLocalPosition({0, 0, 3});
    cab->AddComponent<SphereCollider>()->SetRadius(1);
    auto* tank = GameObject::Create("Tank", truck->transform());
    tank->transform()->SetLocalPosition({0, 0, 8});
    tank->transform()->SetLocalEulerAngles({90, 0, 0});  // capsule's axis now along Z
    auto* capsule = tank->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name, "Cab");
    // The sphere at z = 3 with radius 1 begins at z = 2.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject()->name, "Tank");
    // The capsule's height of 4 includes its caps, so along Z it begins at 8 - 2 = 6. Unrotated,
    // it would begin at 8 - 0.5 = 7.5.
    EXPECT_NEAR(hits[1].distance, 6.0f, 1e-3f);
    EXPECT_EQ(hits[1].rigidbody->gameObject(), truck);
    EXPECT_EQ(hits[1].transform(), truck->transform());
}

TEST_F(QueryTest, ColliderBoundsFollowPoseAndScale) {
    GameObject* box = scene.StaticBox("Box", {10, 0, 0}, {2, 2, 2});
    box->transform()->SetEulerAngles({0, 45, 0});
    Bounds b = box->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    // Turned by 45 degrees about Y, the half size of 1 in x and z becomes half a diagonal, the
    // square root of 2; y is unaffected.
    EXPECT_NEAR(b.extents.x, 1.41421f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
    auto* sphere = box->AddComponent<SphereCollider>();
    sphere->SetCenter({0, 1, 0});
    box->transform()->SetLocalScale({1, 3, 1});
    Bounds s = sphere->bounds();
    // The local centre is scaled with the object: 1 * 3 = 3.
    EXPECT_NEAR(s.center.y, 3.0f, 1e-4f);
    EXPECT_NEAR(s.extents.x, 1.5f, 1e-4f);  // radius 0.5 times the largest scale
    // A disabled collider reports bounds of zero size, not its last ones.
    sphere->SetEnabled(false);
    EXPECT_EQ(sphere->bounds().size(), Vector3::zero());
}

}  // namespace
}  // namespace Engine
