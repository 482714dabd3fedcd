/*
 * Describes a sound by length and format, replacing an unusable length, frequency or channel count
 * before deriving the sample count.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"

namespace Engine {

AudioClip::AudioClip(std::string clipName, float lengthSeconds, int frequency, int channels)
    : length_(lengthSeconds), frequency_(frequency), channels_(channels < 1 ? 1 : channels) {
    name = std::move(clipName);
    if (!(length_ >= 0.0f) || !std::isfinite(length_)) {
        Debug::LogError("AudioClip: '" + name + "' has an invalid length, using 0");
        length_ = 0.0f;
    }
    if (frequency_ < 1) {
        Debug::LogError("AudioClip: '" + name + "' has an invalid frequency " + std::to_string(frequency_) +
                        ", using 44100");
        frequency_ = 44100;
    }
    // Must follow the corrections above: 0.5 s at 44100 Hz gives 22050 samples per channel.
    samples_ = static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string clipName, int lengthSamples, int channels, int frequency) {
    // A frequency below 1 yields -1 instead of a division by zero, so the constructor refuses the
    // length too: 0 s at 44100 Hz.
    float seconds = frequency > 0 ? static_cast<float>(lengthSamples) / static_cast<float>(frequency) : -1.0f;
    auto clip = std::make_unique<AudioClip>(std::move(clipName), seconds, frequency, channels);
    return clip;
}

}  // namespace Engine
