/*
 * Checks movers that patrol a graph of linked points: how a neighbour is chosen, how the path is
 * planned and advanced, and how speed reacts to obstacles. Points are created and linked first,
 * then Mover builds an inactive mover over them, the test adjusts its fields, and Go activates it
 * and steps one frame. Neighbour choice is random, so most graphs leave a single candidate at each
 * step, which makes the planned path predictable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/city/BaseMovePoint.h"
#include "game/levels/city/MoveByPoints.h"

namespace Tavrick::Mover {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// An obstacle carries this index as its layer, while the mover's mask takes it as a bit: 1 << 9 =
// 512.
constexpr int kObstacleLayer = 9;

class MoveByPointsTest : public Engine::EngineTest {
protected:
    BaseMovePoint* Point(const char* name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<BaseMovePoint>();
    }
    // Links run one way, from p to each of the others; a road open in both directions needs a
    // second call. The order of the list is the order in which next and previous neighbours are
    // found.
    static void Link(BaseMovePoint* p, std::initializer_list<BaseMovePoint*> to) {
        for (BaseMovePoint* q : to) p->MoveNeiborgs.emplace_back(q);
    }
    /// A mover that is built inactive so the test can set it up; `Go` starts it.
    MoveByPoints* Mover(std::initializer_list<BaseMovePoint*> points) {
        moverGo = GameObject::Create("Mover");
        moverGo->SetActive(false);
        body = GameObject::Create("Body", moverGo->transform())->transform();
        pivot = GameObject::Create("Pivot", moverGo->transform())->transform();
        auto* m = moverGo->AddComponent<MoveByPoints>();
        m->MoveTarget = body;
        m->TargRotation = pivot;
        m->StartOnWay = false;
        m->ObstaclesLayers = 1 << kObstacleLayer;
        animator = moverGo->AddComponent<Engine::Animator>();
        m->MoveAnimation = animator;
        m->MoveAnimName = "Move";
        m->MoveToAnimMultipler = 2;
        // The mover picks its start at random from this list, so passing a single point fixes
        // where it begins.
        for (BaseMovePoint* p : points) m->AllPoints.emplace_back(p);
        return m;
    }
    // Fields that are read at the start must be set before this call. A mover with nowhere to go
    // may be destroyed within it, which leaves moverGo dangling.
    void Go() {
        moverGo->SetActive(true);
        Step();
    }
    GameObject* Obstacle(Vector3 at) {
        auto* go = GameObject::Create("Obstacle");
        go->layer = kObstacleLayer;
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 1});
        return go;
    }

    GameObject* moverGo = nullptr;
    Engine::Transform* body = nullptr;
    Engine::Transform* pivot = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(MoveByPointsTest, NextPrevAndRandomNeighbourChoice) {
    BaseMovePoint* a = Point("A", {});
    BaseMovePoint* b = Point("B", {});
    BaseMovePoint* c = Point("C", {});
    BaseMovePoint* self = Point("Self", {});
    BaseMovePoint* none = Point("None", {});
    Link(self, {a, b, c});
    struct Case {
        BaseMovePoint* from;
        BaseMovePoint* next;
        BaseMovePoint* prev;
    };
    const Case cases[] = {
        {a, b, b},     // first: next after it, prev wraps to the one after
        {b, c, a},     // middle
        {c, b, b},     // last: next falls back to the one before
        {self, c, a},  // not a neighbour: last / first
        {nullptr, c, a},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(self->GetNextPoint(k.from), k.next) << (k.from ? k.from->gameObject()->name : "none");
        EXPECT_EQ(self->GetPrevPoint(k.from), k.prev) << (k.from ? k.from->gameObject()->name : "none");
    }
    EXPECT_EQ(none->GetNextPoint(a), nullptr);
    EXPECT_EQ(none->GetPrevPoint(a), nullptr);
    EXPECT_EQ(none->GetRandomNextPoint(nullptr), nullptr);

    // Random: never the origin, every other neighbour in time; a lone link back is a dead end.
    std::set<BaseMovePoint*> seen;
    // With two candidates left, 200 draws make it practically certain that both turn up, while the
    // origin must never do so.
    for (int i = 0; i < 200; ++i) {
        BaseMovePoint* p = self->GetRandomNextPoint(b);
        ASSERT_NE(p, b);
        ASSERT_NE(p, nullptr);
        seen.insert(p);
    }
    EXPECT_EQ(seen, (std::set<BaseMovePoint*>{a, c}));
    // With A as its only link, the point has nothing to offer a mover that came from A, but it
    // still offers A to one without an origin. A path that restarts from a dead end relies on
    // this.
    Link(none, {a});
    EXPECT_EQ(none->GetRandomNextPoint(a), nullptr);
    EXPECT_EQ(none->GetRandomNextPoint(nullptr), a);
}

TEST_F(MoveByPointsTest, DeadStartIsDestroyedOnItsFirstFrame) {
    struct Case {
        const char* name;
        bool reverse;
        bool selfLink;  // the start point's only link is to itself
        bool neighbour;
        bool alive;
    };
    const Case cases[] = {
        {"forward without neighbours", false, false, false, false},
        {"reversing with only a link to itself", true, true, false, false},
        {"forward with a neighbour", false, false, true, true},
    };
    for (const Case& c : cases) {
        BaseMovePoint* start = Point("Start", {});
        // A link to itself does not count as a way out, so this start is as dead as one without
        // links.
        if (c.selfLink) Link(start, {start});
        if (c.neighbour) Link(start, {Point("Next", {0, 0, 10})});
        MoveByPoints* m = Mover({start});
        m->CanReverseMove = c.reverse;
        // The handle turns empty when the object is destroyed, so it can be tested after Go,
        // unlike the raw pointer.
        Engine::Ref<GameObject> handle = moverGo;
        Go();
        EXPECT_EQ(static_cast<bool>(handle), c.alive) << c.name;
        if (handle) handle->SetActive(false);
    }
}

TEST_F(MoveByPointsTest, PlansAheadUntilADeadEndAndRefusesAShortPath) {
    BaseMovePoint* a = Point("A", {0, 0, 0});
    BaseMovePoint* b = Point("B", {0, 0, 100});
    BaseMovePoint* c = Point("C", {0, 0, 200});
    Link(a, {b});
    Link(b, {a, c});
    Link(c, {b});  // C only leads back: the planning stops there
    MoveByPoints* m = Mover({a});
    Go();
    // From A the only way is B. At B, having come from A, only C is left, and at C the only link
    // leads back to B, so planning ends with A, B, C.
    ASSERT_EQ(m->PatrolWay.size(), 3u);
    EXPECT_EQ(m->PatrolWay[0], a);
    EXPECT_EQ(m->PatrolWay[1], b);
    EXPECT_EQ(m->PatrolWay[2], c);
    // The index refers to AllPoints, which holds only A here; B is on the path but not in that
    // list, hence -1.
    EXPECT_EQ(m->GetPtIdx(a), 0);
    EXPECT_EQ(m->GetPtIdx(b), -1);
    EXPECT_FALSE(logs.Has(Engine::LogType::Error, "partol way count <2"));

    // Cuts the path below the two points a segment needs. The update then reports the error and
    // leaves the single point in place.
    m->PatrolWay.resize(1);
    m->UpdatePath();
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "partol way count <2"));
    EXPECT_EQ(m->PatrolWay.size(), 1u);
}

TEST_F(MoveByPointsTest, SpeedStepsPerFrameWithCaps) {
    BaseMovePoint* a = Point("A", {0, 0, 0});
    BaseMovePoint* b = Point("B", {0, 0, 100});
    Link(a, {b});
    Link(b, {a});
    MoveByPoints* m = Mover({a});
    m->MoveSpeed = 1;
    // With a delay between rays the mover would notice the obstacle some frames late, and the
    // per-frame values below would not line up.
    m->ObstaclesCheckDelay = 0;  // a ray every frame
    Go();
    EXPECT_FLOAT_EQ(m->LastMoveSpeed, 1.0f);
    // Free road: 0.1 up per frame, whatever the frame's length, up to the cruising speed.
    m->ActualMoveSpeed = 0.55f;
    // Starting from 0.55, the fifth step would reach 1.05 and is capped at MoveSpeed, which is 1.
    const float free[] = {0.65f, 0.75f, 0.85f, 0.95f, 1.0f, 1.0f};
    for (float expected : free) {
        Step(0.05f);
        EXPECT_NEAR(m->ActualMoveSpeed, expected, 1e-5f);
    }
    // Two parameters are written: the one named by MoveAnimName gets the speed times
    // MoveToAnimMultipler, 1 * 2 = 2, and MoveSpeed gets the speed itself.
    EXPECT_NEAR(animator->GetFloat("Move"), 2.0f, 1e-5f);
    EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 1.0f, 1e-5f);
    EXPECT_GT(body->position().z, 0.1f);  // it moved along its way

    // Blocked: 0.2 down per frame, down to a standstill.
    Obstacle({0, 1, body->position().z + 3});
    // The obstacle stands 3 units ahead of wherever the body has got to. Braking starts on the
    // very next frame, 1.0 to 0.8, and stops at 0 instead of going negative.
    const float blocked[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f};
    for (float expected : blocked) {
        Step();
        EXPECT_NEAR(m->ActualMoveSpeed, expected, 1e-5f);
    }
    EXPECT_TRUE(m->HaveObstacle);
    EXPECT_EQ(animator->GetFloat("Move"), 0.0f);
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 0.0f);

    // Inactive: frozen in place, the speed parameter still written.
    m->IsActive = false;
    // A value other than the 0 left by the standstill shows that the parameter is really written
    // while the mover is inactive.
    m->ActualMoveSpeed = 0.3f;
    const Vector3 at = body->position();
    StepFrames(3);
    EXPECT_EQ(body->position(), at);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.3f);
}

// StuckTime holds the moment an obstacle was sighted, not a duration, and 0 means that no turn is
// pending. Clearing the road does not reset it, so a reversing mover still turns when the delay
// has passed.
TEST_F(MoveByPointsTest, ReversingMoverTurnsAfterTheDelayEvenWhenTheRoadCleared) {
    for (bool reverse : {true, false}) {
        BaseMovePoint* a = Point("A", {0, 0, 0});
        BaseMovePoint* b = Point("B", {0, 0, 100});
        Link(a, {b});
        Link(b, {a});
        MoveByPoints* m = Mover({a});
        m->CanReverseMove = reverse;
        m->ObstaclesCheckDelay = 0.1f;
        m->DelayBeforeRewerse = 1;
        GameObject* obstacle = Obstacle({0, 1, 3});
        Go();
        m->AllPoints.emplace_back(b);  // after the start, which picks a random one
        ASSERT_TRUE(StepUntil([&] { return m->StuckTime > 0; }, 60)) << reverse;
        const float sighted = m->StuckTime;
        EXPECT_TRUE(m->HaveObstacle);
        // Removed at once, so the following ray checks already find the road free.
        Engine::DestroyImmediate(obstacle);
        ASSERT_TRUE(StepUntil([&] { return !m->HaveObstacle; }, 60)) << reverse;  // the road cleared
        EXPECT_GT(m->StuckTime, 0.0f);
        // The pending turn does not slow the mover: it gets back to its cruising speed while the
        // delay is still running.
        EXPECT_TRUE(StepUntil([&] { return m->ActualMoveSpeed >= m->LastMoveSpeed; }, 60));

        // Longer than the delay of 1 second, which is counted from the sighting, so a turn that is
        // due falls within this time.
        StepSeconds(1.2);
        if (reverse) {
            // Turned back (or restarted its segment) once, a second after the sighting.
            EXPECT_EQ(m->StuckTime, 0.0f);
            EXPECT_GE(Engine::Time::realtimeSinceStartup, sighted + 1.0);
        } else {
            EXPECT_EQ(m->StuckTime, sighted);  // waits, never turns
            EXPECT_EQ(m->PatrolWay[0], a);
            EXPECT_EQ(m->PatrolWay[1], b);
        }
        // The object stays in the engine after its round, so it is switched off to keep it from
        // driving during the next one.
        moverGo->SetActive(false);
    }
}

TEST_F(MoveByPointsTest, ReachingAPointMovesThePathOn) {
    BaseMovePoint* a = Point("A", {0, 0, 0});
    BaseMovePoint* b = Point("B", {0, 0, 3});
    BaseMovePoint* c = Point("C", {0, 0, 6});
    Link(a, {b});
    Link(b, {a, c});
    Link(c, {b});
    MoveByPoints* m = Mover({a});
    m->MoveSpeed = 2;
    // A point counts as reached within this distance, so the mover passes on to the next segment
    // without having to hit the point exactly.
    m->FindNextPointTreshold = 0.5f;
    m->AngleChangeSpeed = 10;
    Go();
    m->AllPoints.emplace_back(b);  // after the start, which picks a random one
    m->AllPoints.emplace_back(c);
    // The path shrinks to one point at a dead end, so the size is tested before the entries are
    // read. Waiting for two or more also makes the check of the second entry valid.
    ASSERT_TRUE(StepUntil([&] { return m->PatrolWay.size() >= 2 && m->PatrolWay[0] == b; }, 300));
    EXPECT_EQ(m->PatrolWay[1], c);
    // At the dead end C the path shrinks to one point and starts again from there.
    ASSERT_TRUE(StepUntil([&] { return m->PatrolWay.size() >= 2 && m->PatrolWay[0] == c; }, 300));
    EXPECT_EQ(m->PatrolWay[1], b);
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "partol way count <2"));  // on the way through the dead end
}

TEST_F(MoveByPointsTest, StartOnWayPlacesTheBodyOnTheFirstSegment) {
    BaseMovePoint* a = Point("A", {0, 0, 0});
    BaseMovePoint* b = Point("B", {0, 0, 50});
    Link(a, {b});
    MoveByPoints* m = Mover({a});
    m->StartOnWay = true;
    // An inactive mover is still placed but does not drive, so the position read after the first
    // frame is the one chosen at the start. That spot may be anywhere on the segment, hence the
    // range checks.
    m->IsActive = false;
    Go();
    EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
    EXPECT_GE(body->position().z, 0.0f);
    EXPECT_LE(body->position().z, 50.0f);
    EXPECT_NEAR(body->forward().z, 1.0f, 1e-4f);  // looks at the point ahead
}

TEST_F(MoveByPointsTest, MissingPivotLogsOnceAndStaysIdle) {
    BaseMovePoint* a = Point("A", {0, 0, 0});
    Link(a, {Point("B", {0, 0, 10})});
    MoveByPoints* m = Mover({a});
    // Taken away before the start, so the mover never plans a path: eleven frames run in all, with
    // one error logged and the body still at the origin.
    m->TargRotation = nullptr;
    Go();
    StepFrames(10);
    EXPECT_EQ(logs.Count(Engine::LogType::Error,
                         "MoveByPoints Mover: TargRotation is not set, the mover stays idle"),
              1);
    EXPECT_TRUE(m->PatrolWay.empty());
    EXPECT_EQ(body->position(), Vector3::zero());
}

}  // namespace
}  // namespace Tavrick::Mover
