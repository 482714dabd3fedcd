/*
 * Provides small numeric helpers for ranges, curves, angles, percentages and random draws, none of
 * which keeps state of its own. The random ones take their numbers from the engine's generator, so
 * each redraw also changes what later callers receive. Percentages are whole numbers, with 25
 * meaning a quarter.
 */
#include "framework/utils/MathUtils.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace Tavrick::Utils {

float MathUtils::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

Engine::Vector2 MathUtils::GetBezierQuadraticPoint(Engine::Vector2 start, Engine::Vector2 middle,
                                                   Engine::Vector2 end, float t) {
    const float u = 1.0f - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return start * (u * u) + middle * (2.0f * t * u) + end * (t * t);
}

Engine::Vector2 MathUtils::RandomCircle(Engine::Vector3 center, float radius, float angle) {
    // Since 0 asks for a random angle, pass 360 to get the point straight up.
    if (angle <= 0.0f) angle = Engine::Random::value() * 360.0f;
    const float a = angle * 0.017453292f;
    // Sine on x and cosine on y put 90 degrees at the right of the centre.
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius};
}

std::vector<Engine::Vector2> MathUtils::GetBezierQuadraticPoints(float x0, float y0, float x1, float y1,
                                                                 float x2, float y2, float step) {
    std::vector<Engine::Vector2> points;
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0f)) {
        Engine::Debug::LogError("MathUtils.GetBezierQuadraticPoints: step must be positive");
        return points;
    }
    // The end point is not added separately: a step of 0.25 reaches t = 1 with five points, while
    // 0.4 stops at 0.8.
    for (float t = 0.0f; t <= 1.0f; t += step)
        points.push_back(GetBezierQuadraticPoint({x0, y0}, {x1, y1}, {x2, y2}, t));
    return points;
}

float MathUtils::ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: 800 becomes 440, and the clamp does the rest.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Engine::Mathf::Clamp(angle, min, max);
}

Engine::Vector3 MathUtils::AbsVector(Engine::Vector3 source) {
    return {std::fabs(source.x), std::fabs(source.y), std::fabs(source.z)};
}

int MathUtils::Abs(int value) {
    // The smallest int must not be passed, as its magnitude does not fit in an int.
    return std::abs(value);
}

float MathUtils::AddPercent(float targetValue, float percent) {
    return targetValue + targetValue * percent * 0.01f;
}

float MathUtils::SubtractPercent(float targetValue, float percent) {
    // This does not undo AddPercent: 200 plus 15 percent is 230, and 230 minus 15 percent is
    // 195.5.
    return targetValue - targetValue * percent * 0.01f;
}

float MathUtils::CalcPercentValue(float currentValue, float percent) {
    return currentValue * percent * 0.01f;
}

float MathUtils::CalcPercent(float targetValue) {
    // Gives one percent of the value, so 250 returns 2.5.
    return targetValue / 100.0f;
}

float MathUtils::GetPercent(int currentValue, float maxValue) {
    if (maxValue == 0.0f) return 0.0f;
    return static_cast<float>(currentValue) / maxValue * 100.0f;
}

int MathUtils::GetUniqRandomNumber(int min, int max, int previousRandom) {
    // Without this check the loop below might never end. The range 3 to 4 holds only 3, so it is
    // refused when the previous value was 3 and accepted otherwise.
    const bool otherExists = max - min > 1 || (max - min == 1 && min != previousRandom);
    if (!otherExists) {
        Engine::Debug::LogError(
            "MathUtils.GetUniqRandomNumber: the range holds no value other than the previous one");
        return min;
    }
    int value;
    do value = Engine::Random::Range(min, max);
    while (value == previousRandom);
    return value;
}

float MathUtils::GetUniqRandomNumber(float min, float max, float previousRandom) {
    // Both ends can be drawn here, so only a range of one value equal to the previous one is
    // hopeless.
    if (min == max && min == previousRandom) {
        Engine::Debug::LogError(
            "MathUtils.GetUniqRandomNumber: the range holds no value other than the previous one");
        return min;
    }
    float value;
    do value = Engine::Random::Range(min, max);
    while (value == previousRandom);
    return value;
}

}  // namespace Tavrick::Utils
