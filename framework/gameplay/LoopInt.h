#pragma once

#include "engine/core/Math.h"

namespace Tavrick::Gameplay {

/// A counter that cycles through MIN..MAX (both inclusive). A value type: a copy advances on
/// its own.
struct LoopInt {
    int MIN = 0;
    int MAX = 0;

    LoopInt(int min, int max) : MIN(min), MAX(max), _counter(Engine::Mathf::Clamp(0, min, max)) {}

    /// The next value; each call advances the counter.
    int Value() {
        int taken = _counter;
        if (taken > MAX) taken = MIN;
        _counter = taken + 1;
        return taken;
    }

    void Reset() { _counter = MIN; }

private:
    int _counter;
};

}  // namespace Tavrick::Gameplay
