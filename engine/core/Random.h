#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// The game's random numbers: one seeded generator, so a run with the same seed plays the same.
class Random {
public:
    static void InitState(uint32_t seed);
    /// Reseeds with the seed `InitState` last took mixed with `key` and `part`: a stream of its
    /// own for each (level, part of it), the same in every run with that seed.
    static void InitStateFor(int key, int part);
    /// The seed `InitStateFor(key, part)` uses, for a generator of its own.
    static uint32_t SeedFor(int key, int part);
    /// The seed `InitState` last took.
    static uint32_t BaseSeed();
    /// A float in [min, max] inclusive.
    static float Range(float min, float max);
    /// An int in [min, max) (max exclusive); min when max <= min.
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace Engine
