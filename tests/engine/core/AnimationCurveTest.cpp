/*
 * Curves are sampled at chosen times and compared with values worked out by hand, including times
 * outside the keys and curves with no key or one key. A second test checks the index that AddKey
 * returns and that keys stay sorted.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsBeyondThem) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, value;
    } cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 0.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear over 2 s", AnimationCurve::Linear(0, 10, 2, 30), 1.0f, 20.0f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease slow start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"before the first key", AnimationCurve::Linear(0, 0, 1, 1), -3.0f, 0.0f},
        {"after the last key", AnimationCurve::Linear(0, 0, 1, 1), 7.0f, 1.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"one key", AnimationCurve({{0.3f, 4.0f, 0, 0}}), 0.9f, 4.0f},
    };
    // For the ease curve, 3t² - 2t³ at 0.1 gives 0.03 - 0.002 = 0.028.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-4f) << c.name;
}

TEST(AnimationCurve, KeysStayInTimeOrderAndReplaceTheirTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({1.0f, 1.0f}), 0);
    // The earlier time goes in front of the existing key, so the index is 0 again.
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 2.0f}), 1);
    // A key at an existing time replaces it, so the length below is 3 and not 4.
    EXPECT_EQ(curve.AddKey({0.5f, 3.0f}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 3.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 3.0f, 1e-5f);
}
