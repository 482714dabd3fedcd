/*
 * Checks the numeric helpers with values small enough to work out by hand. Random helpers are
 * checked by what holds for any draw, such as the distance from the centre, and input without a
 * valid answer by its fallback value and the number of logged errors.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/utils/MathUtils.h"

using Engine::Vector2;
using Engine::Vector3;
using Tavrick::Utils::MathUtils;

class MathUtilsTest : public Engine::EngineTest {};

TEST_F(MathUtilsTest, RemapAndPercentages) {
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathUtils::Remap(15, 0, 10, 100, 200), 250);  // not clamped
    // A total of zero gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(MathUtils::GetPercent(0, 0), 0);
    EXPECT_FLOAT_EQ(MathUtils::GetPercent(3, 0), 0);
    EXPECT_FLOAT_EQ(MathUtils::GetPercent(1, 4), 25);
    EXPECT_FLOAT_EQ(MathUtils::AddPercent(200, 10), 220);
    EXPECT_FLOAT_EQ(MathUtils::SubtractPercent(200, 10), 180);
    // The angle is brought back by a full turn before clamping: -370 becomes -10 and fits, while
    // 400 becomes 40 and is cut to 20.
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-370, -20, 20), -10);
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(400, -20, 20), 20);
}

TEST_F(MathUtilsTest, CurvesAndCircles) {
    // Angles start at the top: 90 degrees with radius 1 moves the centre (2, 3) to the right, to
    // (3, 3). The z of 9 is dropped.
    const Vector2 p = MathUtils::RandomCircle(Vector3(2, 3, 9), 1, 90);
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    // No angle: a random point, still on the circle.
    const Vector2 r = MathUtils::RandomCircle(Vector3(0, 0, 0), 2, 0);
    EXPECT_NEAR(r.magnitude(), 2, 1e-4);

    const Vector2 mid = MathUtils::GetBezierQuadraticPoint({0, 0}, {1, 2}, {2, 0}, 0.5f);
    EXPECT_NEAR(mid.x, 1, 1e-6);
    EXPECT_NEAR(mid.y, 1, 1e-6);
    // Both ends are included: a step of 0.25 gives points at 0, 0.25, 0.5, 0.75 and 1. A step of 0
    // would never reach the end, so it is refused with an error.
    EXPECT_EQ(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0.25f).size(), 5u);
    EXPECT_TRUE(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0).empty());
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 1);
}

TEST_F(MathUtilsTest, UniqueRandomNumberNeverRepeatsThePrevious) {
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded and the last argument is the number to avoid, which leaves 0
        // and 2.
        const int v = MathUtils::GetUniqRandomNumber(0, 3, 1);
        EXPECT_TRUE(v == 0 || v == 2) << v;
    }
    EXPECT_EQ(MathUtils::GetUniqRandomNumber(4, 5, 9), 4);
    // Nothing else to draw: refused instead of looping for ever.
    EXPECT_EQ(MathUtils::GetUniqRandomNumber(4, 5, 4), 4);
    EXPECT_EQ(MathUtils::GetUniqRandomNumber(1.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 2);
}
