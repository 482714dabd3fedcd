/*
 * Tracks where a clip and its overlaid one-shots stand in time, without producing sound. Enabling
 * a source registers it with the audio system, which calls `Advance` each frame; disabling stops
 * and removes it. The play, pause and stop calls mostly set flags and times, and `Advance` acts on
 * them: pauses first, then one-shots, the start delay and the clip's own time. One pause flag
 * covers both the clip and the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

AudioClip* AudioSource::clip() const { return clip_.Get(); }

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again keeps the position; a different one starts from 0 without
    // changing whether the source is playing.
    if (clip_.Get() == clip) return;
    clip_ = clip;
    time_ = 0.0f;
    atEnd_ = false;
}

AudioMixerGroup* AudioSource::outputAudioMixerGroup() const { return group_.Get(); }
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::SetPitch(float p) { pitch_ = Mathf::Clamp(p, -3.0f, 3.0f); }
void AudioSource::SetPanStereo(float p) { pan_ = Mathf::Clamp(p, -1.0f, 1.0f); }
void AudioSource::SetPriority(int p) { priority_ = Mathf::Clamp(p, 0, 256); }

void AudioSource::SetTime(float seconds) {
    AudioClip* c = clip_.Get();
    time_ = c ? Mathf::Clamp(seconds, 0.0f, c->length()) : 0.0f;
    atEnd_ = false;
}

int AudioSource::timeSamples() const {
    AudioClip* c = clip_.Get();
    return c ? static_cast<int>(std::lround(static_cast<double>(time_) * c->frequency())) : 0;
}

bool AudioSource::isPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource.") + what + ": can not play a disabled audio source on " +
                          (gameObject() ? gameObject()->name : std::string("?")),
                      this);
    return false;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay(delay > 0.0f ? "PlayDelayed" : "Play")) return;
    if (!clip_) return;  // nothing to play: stays silent and not playing
    // Resuming keeps the time and any delay still left, and does not raise `playCount_`. A
    // positive delay skips this branch and restarts the clip.
    if (paused_ && playing_ && delay <= 0.0f) {
        paused_ = false;
        return;
    }
    // Only a source already playing is rewound, so a time set through `SetTime` while stopped is
    // where playback begins.
    if (playing_) time_ = 0.0f;  // playing again restarts the clip
    playing_ = true;
    paused_ = false;
    atEnd_ = false;
    delay_ = std::isfinite(delay) ? std::max(delay, 0.0f) : 0.0f;
    ++playCount_;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot: no clip given", this);
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    oneShots_.push_back({Ref<AudioClip>(clip), volumeScale, clip->length()});
    ++oneShotCount_;
}

void AudioSource::Pause() {
    // An idle source ignores the call; otherwise the flag would make a one-shot started later
    // count as paused.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    atEnd_ = false;
    time_ = 0.0f;
    delay_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Advance(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    if (AudioListener::pause && !ignoreListenerPause) return;

    if (!oneShots_.empty()) {
        // The absolute pitch lets one-shots run out under reversed playback too. At pitch 2 or -2
        // a 1 s one-shot lasts 0.5 s; at pitch 0 it does not run down.
        float run = seconds * std::fabs(pitch_);
        for (OneShot& o : oneShots_) o.remaining -= run;
        std::erase_if(oneShots_, [](const OneShot& o) { return o.remaining <= 0.0f || !o.clip; });
    }
    if (!playing_) return;
    if (delay_ > 0.0f) {
        // The delay passes in real seconds, unaffected by pitch, and the rest of the frame goes to
        // the clip: a 0.1 s delay in a 0.25 s frame leaves 0.15 s to play.
        float waited = std::min(delay_, seconds);
        delay_ -= waited;
        seconds -= waited;
        if (seconds <= 0.0f) return;
    }
    AudioClip* c = clip_.Get();
    if (!c || atEnd_) {
        // The clip went, or the source stood at its end for a frame: it stops now.
        playing_ = false;
        atEnd_ = false;
        time_ = 0.0f;
        return;
    }
    float length = c->length();
    float t = time_ + seconds * pitch_;
    if (length <= 0.0f) {
        time_ = 0.0f;
        atEnd_ = true;
    } else if (loop) {
        t = std::fmod(t, length);
        // `fmod` keeps the sign of its first argument, so backward playback needs the length
        // added: in a 4 s clip, -0.5 becomes 3.5.
        time_ = t < 0.0f ? t + length : t;
    } else if (t >= length) {
        time_ = length;
        atEnd_ = true;
    } else if (t <= 0.0f && pitch_ < 0.0f) {
        // Reversed playback ends at the start of the clip, so a source played from time 0 at
        // negative pitch arrives here on its first step. The pitch test keeps a source at pitch 0
        // playing at time 0.
        time_ = 0.0f;
        atEnd_ = true;
    } else {
        time_ = t;
    }
}

void AudioSource::OnEnable() {
    AudioSystem::Get().AddSource(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // A source whose object goes inactive falls silent, as the usual engines do.
    Stop();
    AudioSystem::Get().RemoveSource(this);
}

}  // namespace Engine
