#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

/// The encoding an audio download is decoded with.
enum class AudioType { UNKNOWN = 0, ACC = 1, AIFF = 2, MPEG = 13, OGGVORBIS = 14, WAV = 20 };

/// A sound as its length and format; no samples are kept headless.
class AudioClip : public Object {
public:
    /// A negative length or a frequency below 1 is refused with an error line (0 s, 44100 Hz).
    AudioClip(std::string clipName, float lengthSeconds, int frequency = 44100, int channels = 2);
    /// As sound files describe themselves: a count of samples per channel at a frequency.
    static std::unique_ptr<AudioClip> Create(std::string clipName, int lengthSamples, int channels, int frequency);

    /// Seconds.
    float length() const { return length_; }
    int samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

private:
    float length_;
    int frequency_;
    int channels_;
    int samples_;
};

}  // namespace Engine
