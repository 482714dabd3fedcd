#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// The ear of the scene, and the global audio switches.
class AudioListener : public Behaviour {
public:
    /// Holds every source (those that ignore the listener's pause go on); reset by an engine
    /// reset.
    static inline bool pause = false;
    /// Master volume 0..1.
    static inline float volume = 1.0f;
};

/// The audio system's configuration.
struct AudioConfiguration {
    /// Voices heard at once; the rest play silently.
    int numRealVoices = 32;
    int numVirtualVoices = 512;
    int sampleRate = 48000;
};

class AudioSettings {
public:
    static AudioConfiguration GetConfiguration() { return config_; }
    /// Replaces the configuration; counts below 1 are refused with an error line.
    static bool Reset(const AudioConfiguration& config);

private:
    static inline AudioConfiguration config_;
};

}  // namespace Engine
