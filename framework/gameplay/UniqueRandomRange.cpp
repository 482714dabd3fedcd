/*
 * Hands out integers from a bag of indexes that is refilled when it runs empty. The constructor
 * fills it, GetUniqueRandom refills it when needed, and DrawIndex removes one index, which selects
 * the value MIN + index. With MIN 5 and MAX 3 the values are 5, 6 and 7.
 */
#include "framework/gameplay/UniqueRandomRange.h"

#include <chrono>

#include "engine/core/Debug.h"

namespace Tavrick::Gameplay {

UniqueRandomRange::UniqueRandomRange(int min, int max)
    : MIN(min),
      MAX(max),
      _counters(static_cast<size_t>(max > 0 ? max : 0)),
      _random(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {
    Reset();
}

int UniqueRandomRange::GetUniqueRandom() {
    if (_counters.empty()) {
        Engine::Debug::LogError("UniqueRandomRange: the range holds no values");
        return MIN;
    }
    if (_takenIndexes.empty()) Reset();
    return _counters[static_cast<size_t>(DrawIndex())];
}

// Reseeding leaves the bag and the last index as they are, so equal seeds give equal sequences
// only from equal bag states.
void UniqueRandomRange::SetupSeed(int seed) {
    _random.seed(static_cast<std::mt19937::result_type>(seed));
}

// Appends without clearing, so it must run only on an empty bag; otherwise indexes would be in it
// twice.
void UniqueRandomRange::Reset() {
    for (int i = 0; i < static_cast<int>(_counters.size()); ++i) {
        _takenIndexes.push_back(i);
        _counters[static_cast<size_t>(i)] = MIN + i;
    }
}

int UniqueRandomRange::DrawIndex() {
    auto take = [this] {
        std::uniform_int_distribution<size_t> pick(0, _takenIndexes.size() - 1);
        const size_t position = pick(_random);
        const int index = _takenIndexes[position];
        _takenIndexes.erase(_takenIndexes.begin() + static_cast<std::ptrdiff_t>(position));
        return index;
    };
    int index = take();
    // The first draw after a refill may repeat the last value handed out: draw once more and
    // let the repeated one sit out this round.
    if (!_takenIndexes.empty() && index == _lastIndex) index = take();
    _lastIndex = index;
    return index;
}

}  // namespace Tavrick::Gameplay
