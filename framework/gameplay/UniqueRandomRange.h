#pragma once

#include <random>
#include <vector>

namespace Tavrick::Gameplay {

/// A shuffle bag of the `MAX` consecutive integers from `MIN` on: every value comes once per
/// round in random order, and never the same value twice in a row, also across a refill.
class UniqueRandomRange {
public:
    /// `max` is a count of values, not an upper bound.
    UniqueRandomRange(int min, int max);

    int GetUniqueRandom();
    void SetupSeed(int seed);

    const int MIN;
    const int MAX;

private:
    void Reset();
    int DrawIndex();

    std::vector<int> _counters;
    std::vector<int> _takenIndexes;  // indexes still in the bag
    int _lastIndex = -1;
    std::mt19937 _random;
};

}  // namespace Tavrick::Gameplay
