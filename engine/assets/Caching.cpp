/*
 * Keeps a ready flag and a count of successful clears in one shared state that an engine reset
 * restores.
 */
#include "engine/assets/Caching.h"

#include "engine/core/Engine.h"

namespace Engine {

namespace {

struct CachingState {
    bool ready = true;
    int clears = 0;
};

CachingState& S() {
    static CachingState state;
    // Initialised once, so repeated calls do not register the reset handler again.
    static const bool hooked = [] {
        OnReset([] { state = CachingState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

bool Caching::ready() { return S().ready; }

bool Caching::ClearCache() {
    if (!S().ready) return false;
    ++S().clears;
    return true;
}

int Caching::ClearCount() { return S().clears; }

void Caching::SetReadyForTests(bool ready) { S().ready = ready; }

}  // namespace Engine
