#pragma once

namespace Tavrick {

/// Tuning values the cheat panel may change at run time; changes are not stored.
struct CheatsHelper {
    static constexpr float SteerSmoothMultiplier = 0.1f;

    static inline float steerSmoothMultiplier = SteerSmoothMultiplier;
    /// Shown and set by the cheat panel only.
    static inline bool LightTaptic = true;
    /// Seconds between truck movement haptics.
    static inline float TruckMoveTapticDelay = 0.15f;
    /// Seconds between hose haptics.
    static inline float FirePumpTapticDelay = 0.05f;

    /// Back to the initial values (test fixtures).
    static void ResetForTests() {
        steerSmoothMultiplier = SteerSmoothMultiplier;
        LightTaptic = true;
        TruckMoveTapticDelay = 0.15f;
        FirePumpTapticDelay = 0.05f;
    }
};

}  // namespace Tavrick
