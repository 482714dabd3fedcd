#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"

namespace Tavrick::Sound::Data {

/// Which mute switch a sound follows.
enum class SoundType { Sfx = 0, Music = 1 };

/// One named sound of the game sound manager and how it is played. Models are shared, not
/// copied: the registry and the player hold the same instance. Two models are one sound when
/// their names and kinds are equal.
class SoundModel {
public:
    explicit SoundModel(std::string name = {}) : _name(std::move(name)) {}
    /// The volume goes to the start volume, not to `Volume`.
    SoundModel(std::string name, SoundType type, float volume, bool loop)
        : _name(std::move(name)), _type(type), _startVolume(volume), _loop(loop) {}

    const std::string& Name() const { return _name; }
    SoundType Type() const { return _type; }
    Engine::AudioClip* Clip() const { return _clip.Get(); }
    void SetClip(Engine::AudioClip* clip) { _clip = clip; }
    float DelayStart() const { return _delayStart; }
    float StartVolume() const { return _startVolume; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    float StereoPan() const { return _stereoPan; }
    float PitchRandomOffset() const { return _pitchRandomOffset; }
    bool PlayOnce() const { return _playOnce; }
    bool Loop() const { return _loop; }
    bool UpdateVolumeChanges() const { return _updateVolumeChanges; }
    bool UpdatePitchChanges() const { return _updatePitchChanges; }
    bool UpdatePlayTime() const { return _updatePlayTime; }
    bool SendOnCompleteEvent() const { return _sendOnCompleteEvent; }

    void SetVolume(float v);
    void SetPitch(float v);
    void SetStereoPan(float v);
    /// Stores whole seconds as the start delay, unless it differs from the current one by less
    /// than 0.01.
    void SetDelay(uint64_t delay);
    /// `Pitch` without a random offset, else 1 plus a uniform draw in [-offset, +offset].
    float GetRandomPitch() const;

    /// A new model with this one's playing settings under `newSoundName`; the update flags, the
    /// completion flag and the play time keep their defaults. The model's own name is refused
    /// with an error line (null comes back).
    std::shared_ptr<SoundModel> Clone(const std::string& newSoundName) const;

    bool Equals(const SoundModel& other) const { return _name == other._name && _type == other._type; }
    friend bool operator==(const SoundModel& a, const SoundModel& b) { return a.Equals(b); }
    /// The name's hash times 397, XOR the kind.
    size_t GetHashCode() const;

    int Priority = 128;
    float PlayTime = 0.0f;

    TAVRICK_RECORD(_name, _type, _delayStart, _startVolume, _volume, _pitch, _stereoPan, _pitchRandomOffset, Priority,
                   _playOnce, _loop, _updateVolumeChanges, _updatePitchChanges, _updatePlayTime,
                   _sendOnCompleteEvent, PlayTime)

private:
    std::string _name;
    SoundType _type = SoundType::Sfx;
    Engine::Ref<Engine::AudioClip> _clip;
    float _delayStart = 0.0f;
    float _startVolume = 0.0f;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _stereoPan = 0.0f;
    float _pitchRandomOffset = 0.0f;
    bool _playOnce = false;
    bool _loop = false;
    bool _updateVolumeChanges = false;
    bool _updatePitchChanges = false;
    bool _updatePlayTime = false;
    bool _sendOnCompleteEvent = false;
};

using SoundModelPtr = std::shared_ptr<SoundModel>;

}  // namespace Tavrick::Sound::Data
