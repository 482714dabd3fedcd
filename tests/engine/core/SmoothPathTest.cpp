/*
 * Builds paths from short lists of points and checks the answers against positions worked out by
 * hand. A path is asked in two ways: for the time, point or distance nearest to a place in space,
 * and for the position, direction or rotation at a distance along it. Time runs from 0 to 1 over
 * the whole path and distance from 0 to length(), so what FindClosestDistance returns can be
 * passed on to the Evaluate calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothPath.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class SmoothPathTest : public EngineTest {
protected:
    // The component lives on a newly created game object, so callers borrow the pointer and must
    // not delete it.
    SmoothPath* Path(std::vector<Vector3> points) {
        auto* path = GameObject::Create("Path")->AddComponent<SmoothPath>();
        path->SetPoints(std::move(points));
        return path;
    }
};

// The tolerance holds for each axis, not for the distance between the two points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SmoothPathTest, StraightPathClosestTimePointAndDistance) {
    SmoothPath* path = Path({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    EXPECT_NEAR(path->length(), 10.0f, 1e-3f);
    struct Case {
        Vector3 query;
        float time;
        Vector3 point;
    };
    const Case cases[] = {
        {{1, 0, 5}, 0.5f, {0, 0, 5}},  // beside the middle
        {{-3, 2, 2.5f}, 0.25f, {0, 0, 2.5f}},
        {{0, 0, -4}, 0.0f, {0, 0, 0}},   // before the start: the start
        {{0, 0, 30}, 1.0f, {0, 0, 10}},  // past the end: the end
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(path->FindClosestTime(c.query), c.time, 1e-3f);
        ExpectNear(path->FindClosestPoint(c.query), c.point);
        // Multiplying time by 10 works because this path is straight, evenly spaced and 10 long:
        // time 0.25 means distance 2.5. An error in time grows by the same factor, hence the wider
        // tolerance.
        EXPECT_NEAR(path->FindClosestDistance(c.query), c.time * 10.0f, 1e-2f);
    }
    ExpectNear(path->EvaluatePositionAtDistance(7), {0, 0, 7});
    ExpectNear(path->EvaluatePositionAtDistance(50), {0, 0, 10});  // stops at the end
    ExpectNear(path->EvaluateDirectionAtDistance(3), Vector3::forward());
    EXPECT_TRUE(path->EvaluateRotationAtDistance(3) == Quaternion::identity());
}

TEST_F(SmoothPathTest, CurvedPathPassesItsPointsAndTurnsWithThem) {
    SmoothPath* path = Path({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    // Through every authored point.
    EXPECT_NEAR(path->FindClosestTime({0, 0, 0}), 0.0f, 1e-4f);
    ExpectNear(path->FindClosestPoint({0, 0, 10}), {0, 0, 10}, 1e-2f);
    EXPECT_NEAR(path->FindClosestTime({10, 0, 10}), 1.0f, 1e-4f);
    // The chord from (0,0,0) to (10,0,10) is about 14.14 long.
    EXPECT_GT(path->length(), 14.0f);  // a bend is longer than the chord
    // Heading: forward at the start, right at the end, in between at the bend.
    Vector3 start = path->EvaluateDirectionAtDistance(0);
    Vector3 end = path->EvaluateDirectionAtDistance(path->length());
    EXPECT_GT(Vector3::Dot(start, Vector3::forward()), 0.9f);
    EXPECT_GT(Vector3::Dot(end, Vector3::right()), 0.9f);
    Vector3 bend = path->EvaluateDirectionAtDistance(path->FindClosestDistance({0, 0, 10}));
    EXPECT_GT(bend.x, 0.3f);
    EXPECT_GT(bend.z, 0.3f);
    // Asking 5 past the end has to give the rotation of the end itself, one that turns forward
    // into the final direction.
    Quaternion endRotation = path->EvaluateRotationAtDistance(path->length() + 5);
    ExpectNear(endRotation * Vector3::forward(), end);
    // Distances grow along the path: a point further along reads further.
    EXPECT_LT(path->FindClosestDistance({0, 0, 4}), path->FindClosestDistance({4, 0, 10}));
}

TEST_F(SmoothPathTest, TooFewPointsMakeAnEmptyPath) {
    // One point gives no length and no heading, so the direction falls back to forward, but the
    // point is still the nearest one.
    SmoothPath* path = Path({{1, 2, 3}});
    EXPECT_EQ(path->length(), 0.0f);
    EXPECT_EQ(path->FindClosestTime({5, 5, 5}), 0.0f);
    ExpectNear(path->FindClosestPoint({5, 5, 5}), {1, 2, 3});
    ExpectNear(path->EvaluateDirectionAtDistance(1), Vector3::forward());
    // Setting an empty list drops the earlier point too: the position is zero, not (1,2,3).
    path->SetPoints({});
    ExpectNear(path->EvaluatePositionAtDistance(1), Vector3::zero());
}

}  // namespace
}  // namespace Engine
