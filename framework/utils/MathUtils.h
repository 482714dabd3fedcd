#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Tavrick::Utils {

/// Numeric helpers. Random draws use the engine's seeded generator.
class MathUtils {
public:
    /// `value` moved from the range from1..to1 onto from2..to2, not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    static Engine::Vector2 GetBezierQuadraticPoint(Engine::Vector2 start, Engine::Vector2 middle,
                                                   Engine::Vector2 end, float t);
    /// A point on the circle at `angle` degrees, clockwise from up; an angle of 0 or less
    /// takes a random one. The centre's z is ignored.
    static Engine::Vector2 RandomCircle(Engine::Vector3 center, float radius, float angle);
    /// Points of the curve for t = 0, step, 2 step, ... while t is at most 1. A step that is
    /// not positive would never end: it is refused with an error and gives no points.
    static std::vector<Engine::Vector2> GetBezierQuadraticPoints(float x0, float y0, float x1, float y1,
                                                                 float x2, float y2, float step);
    /// Brings an angle past +-360 back by one turn, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);
    static Engine::Vector3 AbsVector(Engine::Vector3 source);
    static int Abs(int value);
    static float AddPercent(float targetValue, float percent);
    static float SubtractPercent(float targetValue, float percent);
    static float CalcPercentValue(float currentValue, float percent);
    static float CalcPercent(float targetValue);
    /// currentValue / maxValue x 100; 0 when `maxValue` is 0.
    static float GetPercent(int currentValue, float maxValue);
    /// A value from min (inclusive) to max (exclusive) other than `previousRandom`. When the
    /// range holds no other value there is none to find: an error, and `min`.
    static int GetUniqRandomNumber(int min, int max, int previousRandom);
    /// A value from min to max (both inclusive) other than `previousRandom`; an error and `min`
    /// when the range is the one value `previousRandom`.
    static float GetUniqRandomNumber(float min, float max, float previousRandom);
};

}  // namespace Tavrick::Utils
