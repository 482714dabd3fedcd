/*
 * Draws every number from one shared Mersenne Twister, so results depend on the seed and on the
 * order of calls. The base seed is kept apart from the generator, which lets a keyed reseed start
 * from the same base each time. The shape helpers are built on the scalar draws and so advance the
 * same stream.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
uint32_t& Base() {
    static uint32_t base = 12345u;
    return base;
}
// One round of a 64-bit finaliser: nearby inputs give unrelated seeds.
uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Base() = seed;
    Generator().seed(seed);
}

uint32_t Random::SeedFor(int key, int part) {
    // The base fills the upper 32 bits and the key the lower 32, so they don't overlap; the part
    // is added after the first mixing round.
    const uint64_t mixed = Mix(Mix((static_cast<uint64_t>(Base()) << 32) ^ static_cast<uint32_t>(key)) +
                               static_cast<uint32_t>(part));
    return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

// Leaves the base seed alone, so earlier keyed reseeds don't influence later ones.
void Random::InitStateFor(int key, int part) { Generator().seed(SeedFor(key, part)); }

uint32_t Random::BaseSeed() { return Base(); }

// The distribution excludes its upper bound, so the bound is the next float above 1, which lets 1
// itself be drawn.
float Random::value() { return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(Generator()); }

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // The distribution needs its lower bound no greater than its upper; an empty range returns
    // without drawing a number.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Equal steps in z cover equal areas of a sphere, so a uniform z needs no correction; the max
    // keeps rounding from passing a negative to the root.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace Engine
