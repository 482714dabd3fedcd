/*
 * Steps an index round a limit that the caller passes on each call, writing the new value to the
 * preferences after every step when a key is set.
 */
#include "ui/helpers/LoopInt.h"

#include <utility>

#include "engine/core/PlayerPrefs.h"

namespace Game::Helpers {

LoopInt::LoopInt(int value, std::string prefsCacheKey) : _value(value), _prefsCacheKey(std::move(prefsCacheKey)) {
    if (!_prefsCacheKey.empty()) _value = Engine::PlayerPrefs::GetInt(_prefsCacheKey, value);
}

int LoopInt::GetCurrentValue(int maxLimit) {
    // This wrap to 0 stays in memory; only a step stores the value.
    if (_value >= maxLimit) _value = 0;
    return _value;
}

int LoopInt::GetNextValue(int maxLimit) {
    int before = _value;
    // With a limit of 3, a value of 2 returns 2 and leaves 0.
    _value = _value + 1 >= maxLimit ? 0 : _value + 1;
    Store();
    return before;
}

int LoopInt::GetPrevValue(int maxLimit) {
    int before = _value;
    _value = _value - 1 < 0 ? maxLimit - 1 : _value - 1;
    Store();
    return before;
}

void LoopInt::Store() const {
    if (!_prefsCacheKey.empty()) Engine::PlayerPrefs::SetInt(_prefsCacheKey, _value);
}

}  // namespace Game::Helpers
