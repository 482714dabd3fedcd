#pragma once

#include <cstdint>

namespace Engine {

/// Frame time. The engine sets the readings once per frame; game code writes only `timeScale`
/// and `fixedDeltaTime`.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since start-up.
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    /// Wall seconds since start-up (advances with the engine's real-time clock, or with the
    /// frame step under a fixed-step clock).
    static inline double realtimeSinceStartup = 0.0;
    static inline float timeScale = 1.0f;
    static inline int64_t frameCount = 0;
    static inline float fixedDeltaTime = 0.02f;
    /// Scaled fixed step inside FixedUpdate, else the frame's scaled delta.
    static inline float fixedTime = 0.0f;
    /// Upper bound of scaled time a single frame may feed the fixed steps.
    static inline float maximumDeltaTime = 0.3333333f;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = realtimeSinceStartup = 0.0;
        timeScale = 1.0f;
        frameCount = 0;
        fixedDeltaTime = 0.02f;
        fixedTime = 0.0f;
        maximumDeltaTime = 0.3333333f;
        inFixedTimeStep = false;
    }
};

}  // namespace Engine
