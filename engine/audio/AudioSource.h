#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays a clip. Nothing is heard headless; what a source holds is its settings and where it
/// stands: `time` runs with the frames (unscaled frame time × pitch, since sound does not slow
/// with the game's time scale). A clip that is not looping stands at its end for the frame it
/// got there, still playing, and stops on the next (time back to 0); a looping clip wraps.
/// Global pause (`AudioListener::pause`) holds every source that does not ignore it.
class AudioSource : public Behaviour {
public:
    /// Not owned; reads null once the clip is gone.
    AudioClip* clip() const;
    void SetClip(AudioClip* clip);
    AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    /// Clamped to -3..3.
    void SetPitch(float p);
    float panStereo() const { return pan_; }
    /// Clamped to -1 (left) .. 1 (right).
    void SetPanStereo(float p);
    int priority() const { return priority_; }
    /// Clamped to 0 (highest) .. 256 (lowest).
    void SetPriority(int p);

    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;

    /// Seconds into the clip.
    float time() const { return time_; }
    /// Clamped into the clip.
    void SetTime(float seconds);
    int timeSamples() const;

    /// Playing, or waiting to start after `PlayDelayed`; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    /// Plays the clip from `time` (from the start when it was already playing); a paused
    /// source resumes where it stood. Without a clip nothing plays; a source that is disabled
    /// or on an inactive object logs a warning and does not play.
    void Play();
    /// Starts after `delay` seconds; counts as playing from now.
    void PlayDelayed(float delay);
    /// Plays a clip once over whatever plays, at `volumeScale` of the source's volume; it does
    /// not change the source's clip or time.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    /// Stops the clip and every one-shot; time goes back to 0.
    void Stop();

    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float remaining = 0.0f;
    };
    /// One-shots still sounding.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    /// How many times `Play` / `PlayDelayed` and `PlayOneShot` started something, for tests.
    int playCount() const { return playCount_; }
    int oneShotCount() const { return oneShotCount_; }

    /// Moves time on by `seconds` of real time; the audio update calls it each frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what);
    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    int priority_ = 128;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool atEnd_ = false;  // stood at the clip's end for a frame; stops on the next advance
    int playCount_ = 0;
    int oneShotCount_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace Engine
