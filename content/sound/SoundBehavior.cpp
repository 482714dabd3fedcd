/*
 * Wraps the audio source on the behaviour's object and runs its fades and end-of-clip watch as
 * coroutines. Awake finds the source, and the other methods check it first, so a missing source
 * makes them do nothing or return defaults. Mute state is read from SoundsManager on waking and
 * then follows its event while the behaviour is enabled. Models built here carry the source's
 * settings into that manager's registry, from which the helper component plays sounds by id.
 */
#include "content/sound/SoundBehavior.h"

#include <cmath>

#include "content/sound/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Tavrick::Managers::Sound {

namespace {
constexpr float kEndWindow = 0.01f;
bool MutedFor(SoundType kind) { return kind == SoundType::Music ? SoundsManager::MuteMusic() : SoundsManager::MuteSfx(); }
}  // namespace

void SoundBehavior::Awake() {
    _source = GetComponent<Engine::AudioSource>();
    if (_source) _source->mute = MutedFor(_type);
}

void SoundBehavior::OnEnable() {
    // Routines can start once the behaviour is live, so the wake-up fade starts here, once.
    if (!_wakeFadeChecked) {
        // Set even when no fade is due, so enabling the behaviour again later never restarts the
        // wake-up fade.
        _wakeFadeChecked = true;
        if (_source && !_source->mute && _source->playOnAwake) StartCoroutine(FadeIn(false), "FadeIn");
    }
    // The handler captures `this`, so OnDisable must drop the subscription. Each enable subscribes
    // anew.
    _muteSubscription = SoundsManager::OnMuteSounds.Subscribe([this](SoundType kind, bool mute) {
        if (kind == _type && _source) _source->mute = mute;
    });
}

void SoundBehavior::OnDisable() { _muteSubscription.Reset(); }

// Without a source the getters below return neutral values (pitch 1, priority 128, volume 0) and
// the setters drop their value.
bool SoundBehavior::Loop() const { return _source && _source->loop; }
void SoundBehavior::SetLoop(bool loop) {
    if (_source) _source->loop = loop;
}
float SoundBehavior::Pitch() const { return _source ? _source->pitch() : 1.0f; }
void SoundBehavior::SetPitch(float pitch) {
    if (_source) _source->SetPitch(pitch);
}
float SoundBehavior::PlayTime() const { return _source ? _source->time() : 0.0f; }
void SoundBehavior::SetPlayTime(float seconds) {
    if (_source) _source->SetTime(seconds);
}
float SoundBehavior::Volume() const { return _source ? _source->volume() : 0.0f; }
void SoundBehavior::SetVolume(float volume) {
    if (_source) _source->SetVolume(volume);
}
float SoundBehavior::Balance() const { return _source ? _source->panStereo() : 0.0f; }
void SoundBehavior::SetBalance(float pan) {
    if (_source) _source->SetPanStereo(pan);
}
int SoundBehavior::Priority() const { return _source ? _source->priority() : 128; }
void SoundBehavior::SetPriority(int priority) {
    if (_source) _source->SetPriority(priority);
}
Engine::AudioClip* SoundBehavior::Clip() const { return _source ? _source->clip() : nullptr; }
void SoundBehavior::SetClip(Engine::AudioClip* clip) {
    if (_source) _source->SetClip(clip);
}

// Must run before the source starts: once it is playing, the isPlaying test fails and no watch
// begins. That test also keeps a repeated Play on a sounding source from adding a second watch.
void SoundBehavior::StartCompletionCheck(bool checkComplete) {
    if (checkComplete && _source && !_source->isPlaying()) StartCoroutine(CheckComplete(), "CheckComplete");
}

void SoundBehavior::Play(bool checkComplete) {
    StartCompletionCheck(checkComplete);
    if (_source) _source->Play();
}

void SoundBehavior::PlayFadeIn(bool checkComplete) {
    StartCompletionCheck(checkComplete);
    StartCoroutine(FadeIn(true), "FadeIn");
}

void SoundBehavior::PlayFadeOut(bool checkComplete) {
    StartCompletionCheck(checkComplete);
    StartCoroutine(FadeOut(true), "FadeOut");
}

// Ending the coroutines also ends a pending completion watch, so OnSoundPlayComplete is not raised
// by it after a stop.
void SoundBehavior::Stop() {
    if (_source) _source->Stop();
    StopAllCoroutines();
}

// Only the source is paused. Running fades and the completion watch keep stepping.
void SoundBehavior::Pause(bool pause) {
    if (!_source) return;
    if (pause)
        _source->Pause();
    else
        _source->UnPause();
}

// Each frame covers the fraction t of the distance left to 1, so the rise slows as it nears the
// top. With t = 0.1 the volume goes 0, 0.1, 0.19. It ends at 0.99 or above and leaves the volume
// there. The target is full volume, whatever the volume was before.
Engine::Task<void> SoundBehavior::FadeIn(bool startPlayback) {
    if (!_source) co_return;
    _source->SetVolume(0.0f);
    if (startPlayback) _source->Play();
    co_await Engine::NextFrame();
    // Tested again after each wait, since the source can be destroyed between frames.
    while (_source) {
        float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime * _fadeInSpeed);
        _source->SetVolume(Engine::Mathf::Lerp(_source->volume(), 1.0f, t));
        if (_source->volume() >= 0.99f) co_return;
        co_await Engine::NextFrame();
    }
}

// Starts from the current volume rather than from 1, and takes off the fraction t of it each
// frame: with t = 0.1, 1 becomes 0.9, then 0.81. At 0.01 or below the source is paused, and the
// low volume stays on it.
Engine::Task<void> SoundBehavior::FadeOut(bool startPlayback) {
    if (!_source) co_return;
    if (startPlayback) _source->Play();
    co_await Engine::NextFrame();
    while (_source) {
        float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime * _fadeOutSpeed);
        _source->SetVolume(Engine::Mathf::Lerp(_source->volume(), 0.0f, t));
        if (_source->volume() <= 0.01f) {
            _source->Pause();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Engine::Task<void> SoundBehavior::CheckComplete() {
    if (!_source) co_return;
    // Without a clip the length is 0, so a source standing at time 0 reports completion without
    // waiting a frame.
    float length = _source->clip() ? _source->clip()->length() : 0.0f;
    while (_source && std::fabs(_source->time() - length) > kEndWindow) co_await Engine::NextFrame();
    if (_source) OnSoundPlayComplete.Invoke();
}

SoundModelPtr SoundBehavior::BuildAndAddModel(const std::string& soundName) {
    auto model = std::make_shared<Tavrick::Sound::Data::SoundModel>(soundName, _type, Volume(), Loop());
    // The constructor stores its volume argument as the start volume only, so the playing volume
    // has to be set separately.
    model->SetVolume(Volume());
    model->SetPitch(Pitch());
    model->SetStereoPan(Balance());
    model->SetClip(Clip());
    model->PlayTime = PlayTime();
    SoundsManager::AddModel(model);
    return model;
}

}  // namespace Tavrick::Managers::Sound

namespace Game::Managers::Sounds {

using Tavrick::Managers::Sound::SoundsManager;

void SoundHelperComponent::Play() { SoundsManager::Play(_soundId); }
void SoundHelperComponent::Stop() { SoundsManager::Stop(_soundId); }
void SoundHelperComponent::Pause() { SoundsManager::Pause(_soundId, true); }
void SoundHelperComponent::UnPause() { SoundsManager::Pause(_soundId, false); }

void SoundHelperComponent::OnPointerClick(Engine::PointerEventData&) {
    if (_playOnClick) SoundsManager::Play(_soundId);
}

}  // namespace Game::Managers::Sounds
