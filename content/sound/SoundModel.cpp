/*
 * Keeps a sound's settings within their ranges, draws its pitch, and makes renamed copies. The
 * setters clamp instead of rejecting, so a volume of 1.5 is stored as 1.
 */
#include "content/sound/SoundModel.h"

#include <cmath>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Tavrick::Sound::Data {

void SoundModel::SetVolume(float v) { _volume = Engine::Mathf::Clamp(v, 0.0f, 1.0f); }
void SoundModel::SetPitch(float v) { _pitch = Engine::Mathf::Clamp(v, -3.0f, 3.0f); }
void SoundModel::SetStereoPan(float v) { _stereoPan = Engine::Mathf::Clamp(v, -1.0f, 1.0f); }

void SoundModel::SetDelay(uint64_t delay) {
    float seconds = static_cast<float>(delay);
    if (std::fabs(seconds - _delayStart) < 0.01f) return;
    _delayStart = seconds;
}

float SoundModel::GetRandomPitch() const {
    // An offset replaces the set pitch rather than varying it: with pitch 2 and offset 0.1 the
    // result lies between 0.9 and 1.1.
    if (_pitchRandomOffset == 0.0f) return _pitch;
    return 1.0f + Engine::Random::Range(-_pitchRandomOffset, _pitchRandomOffset);
}

std::shared_ptr<SoundModel> SoundModel::Clone(const std::string& newSoundName) const {
    if (newSoundName == _name) {
        Engine::Debug::LogError("SoundModel Clone newSoundName:" + newSoundName + " == Name:" + _name);
        return nullptr;
    }
    // Fields are copied one by one, so a new playing setting must be added here too. The clip
    // itself is shared, not duplicated.
    auto copy = std::make_shared<SoundModel>(newSoundName);
    copy->_loop = _loop;
    copy->_pitch = _pitch;
    copy->_type = _type;
    copy->_volume = _volume;
    copy->_playOnce = _playOnce;
    copy->_startVolume = _startVolume;
    copy->_delayStart = _delayStart;
    copy->_stereoPan = _stereoPan;
    copy->_pitchRandomOffset = _pitchRandomOffset;
    copy->Priority = Priority;
    copy->_clip = _clip;
    return copy;
}

// Built from the same name and kind that Equals compares, so equal models hash alike. An unnamed
// model hashes to 0 or 1, its kind.
size_t SoundModel::GetHashCode() const {
    auto kind = static_cast<size_t>(_type);
    if (_name.empty()) return kind;
    return (std::hash<std::string>{}(_name) * 397) ^ kind;
}

}  // namespace Tavrick::Sound::Data
