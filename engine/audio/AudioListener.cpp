/*
 * Replaces the shared audio configuration as a whole, or leaves the previous one in force when a
 * voice count or the sample rate is below 1.
 */
#include "engine/audio/AudioListener.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

bool AudioSettings::Reset(const AudioConfiguration& config) {
    if (config.numRealVoices < 1 || config.numVirtualVoices < 1 || config.sampleRate < 1) {
        Debug::LogError("AudioSettings.Reset: voice counts and sample rate must be at least 1 (real voices " +
                        std::to_string(config.numRealVoices) + ")");
        return false;
    }
    config_ = config;
    return true;
}

}  // namespace Engine
