#pragma once

#include <string>

#include "content/sound/SoundModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/EventData.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Tavrick::Managers::Sound {

using Tavrick::Sound::Data::SoundModelPtr;
using Tavrick::Sound::Data::SoundType;

/// Drives the audio source on its object for the game sound manager: follows the manager's
/// mute switch of its kind, fades in and out, and reports when the clip has played to its end.
/// A source that plays on wake and is not muted rises from silence.
class SoundBehavior : public Engine::Behaviour {
public:
    Engine::Event<> OnSoundPlayComplete;
    SoundType _type = SoundType::Sfx;
    float _fadeInSpeed = 1.0f;
    float _fadeOutSpeed = 1.0f;

    SoundType Type() const { return _type; }
    bool Loop() const;
    void SetLoop(bool loop);
    float Pitch() const;
    void SetPitch(float pitch);
    float PlayTime() const;
    void SetPlayTime(float seconds);
    float Volume() const;
    void SetVolume(float volume);
    float Balance() const;
    void SetBalance(float pan);
    int Priority() const;
    void SetPriority(int priority);
    Engine::AudioClip* Clip() const;
    void SetClip(Engine::AudioClip* clip);

    /// Plays; with `checkComplete`, and when not already playing, watches for the clip's end.
    void Play(bool checkComplete);
    /// Starts the clip and fades it in from silence.
    void PlayFadeIn(bool checkComplete);
    /// Starts the clip again and fades it away, then pauses it.
    void PlayFadeOut(bool checkComplete);
    /// Stops the source and every routine of the component.
    void Stop();
    void Pause(bool pause);
    /// A new model from the source's current settings, offered to the manager's registry and
    /// returned even when the registry already holds the name.
    SoundModelPtr BuildAndAddModel(const std::string& soundName);

    Engine::AudioSource* Source() const { return _source.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCompletionCheck(bool checkComplete);
    Engine::Task<void> FadeIn(bool startPlayback);
    Engine::Task<void> FadeOut(bool startPlayback);
    Engine::Task<void> CheckComplete();

    Engine::Ref<Engine::AudioSource> _source;
    Engine::Subscription _muteSubscription;
    bool _wakeFadeChecked = false;
};

}  // namespace Tavrick::Managers::Sound

namespace Game::Managers::Sounds {

/// Plays, stops or pauses a registry sound by id, from scene events or a click on its object.
class SoundHelperComponent : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    std::string _soundId;
    bool _playOnClick = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Game::Managers::Sounds
