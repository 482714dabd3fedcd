#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace Tavrick::Items {

/// The uniform generator of one loot table: values in [0, 1), narrowed to single precision (so
/// a value may round up to 1). Seeded from the engine's random source, so a seeded run repeats.
class LootRandom {
public:
    LootRandom();

    /// Replaces the generator by one seeded with `seed`: the same seed gives the same sequence.
    void Seed(uint32_t seed) { _generator.seed(seed); }
    float Next() {
        if (_pointsForTests) return _pointsForTests();
        return static_cast<float>(static_cast<double>(_generator()) * (1.0 / 4294967296.0));
    }
    /// Tests choose the values; empty restores the generator.
    void SetValuesForTests(std::function<float()> values) { _pointsForTests = std::move(values); }

private:
    std::mt19937 _generator;
    std::function<float()> _pointsForTests;
};

}  // namespace Tavrick::Items
