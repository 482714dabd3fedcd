/*
 * Rebuilds the memory text whenever a countdown in unscaled time drops below zero, so the game's
 * time scale does not affect it.
 */
#include "support/debug/DebugMemoryCounter.h"

#include "engine/core/Profiler.h"
#include "engine/core/Time.h"

namespace Tavrick::Debuging {

void DebugMemoryCounter::Update() {
    updateTimer -= Engine::Time::unscaledDeltaTime;
    if (updateTimer >= 0) return;
    // Whole division: 123,900,000 bytes give "MB 123".
    bakedText = "MB " + std::to_string(Engine::Profiler::GetTotalReservedMemoryLong() / 1000000);
    SetText(bakedText);
    updateTimer = 1;
}

}  // namespace Tavrick::Debuging
