/*
 * Plays sound models on audio sources attached to this object and follows them frame by frame. A
 * play-once model goes straight to the shared one-shot source; any other gets a source of its own,
 * kept under its name and type. Starting such a model also starts a single coroutine, which visits
 * every playing source, carries model changes over to it, reads the position back and reports
 * clips that reached their end. Mute changes arrive through an event of `SoundsManager`,
 * subscribed only while the component is enabled.
 */
#include "content/sound/SoundsHelper.h"

#include <cmath>
#include <exception>
#include <vector>

#include "content/sound/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Tavrick::Managers::Sounds {

using Sound::SoundsManager;

namespace {
/// How close to the clip's end the play position must come to count as complete.
constexpr float kEndWindow = 0.01f;
}  // namespace

void SoundsHelper::OnAttached() {
    auto* own = gameObject()->GetComponent<Engine::AudioSource>();
    if (!own) own = gameObject()->AddComponent<Engine::AudioSource>();
    own->playOnAwake = false;
    _oneShootSource = own;
}

void SoundsHelper::OnEnable() {
    _muteSubscription = SoundsManager::OnMuteSounds.Subscribe([this](SoundType kind, bool mute) { OnMute(kind, mute); });
}

void SoundsHelper::OnDisable() {
    _muteSubscription.Reset();
    // Routines of a disabled behaviour stop; the next play starts one again.
    _playRoutine = nullptr;
}

// Name and type together form the key, so an effect and a music model both called "intro" would
// have two separate entries.
SoundsHelper::Entry* SoundsHelper::EntryOf(const SoundModel& model) {
    auto it = _sources.find({model.Name(), model.Type()});
    return it == _sources.end() ? nullptr : &it->second;
}

Engine::AudioSource* SoundsHelper::SourceOf(const SoundModel& model) const {
    auto it = _sources.find({model.Name(), model.Type()});
    return it == _sources.end() ? nullptr : it->second.source.Get();
}

void SoundsHelper::RegisterSource(const SoundModelPtr& model, Engine::AudioSource* source) {
    // An existing entry wins even if its source is gone; `SourceFor` supplies a new one when it is
    // next needed.
    if (!model || EntryOf(*model)) return;
    if (!model->Clip() && source) model->SetClip(source->clip());
    _sources[{model->Name(), model->Type()}] = Entry{model, source};
}

// Forgets the entry only. The audio source component stays on its object in whatever state it was.
void SoundsHelper::UnRegisterSource(const SoundModelPtr& model) {
    if (model) _sources.erase({model->Name(), model->Type()});
}

// Expects a non-null model. The returned pointer refers to a `std::map` element, so it survives
// later insertions and becomes invalid only when that entry is erased.
SoundsHelper::Entry* SoundsHelper::SourceFor(const SoundModelPtr& model) {
    Entry* entry = EntryOf(*model);
    if (entry && entry->source) return entry;
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    // Either creates the entry or refills one whose source has vanished.
    Entry& made = _sources[{model->Name(), model->Type()}];
    made.model = model;
    made.source = source;
    return &made;
}

void SoundsHelper::Play(const SoundModelPtr& model) {
    if (!model) return;
    if (model->PlayOnce()) {
        // One-shots leave here, before the routine is involved: they get no per-frame volume or
        // pitch updates and raise no completion.
        if (_oneShootSource) _oneShootSource->PlayOneShot(model->Clip(), model->Volume());
        return;
    }
    Entry* entry = SourceFor(model);
    Engine::AudioSource* source = entry ? entry->source.Get() : nullptr;
    if (!source) {
        Engine::Debug::LogError("SoundsManager: AudiosSource with model " + model->Name() + " not exist", this);
        return;
    }
    // Every setting is written again on each play, since the model may have changed since the last
    // one.
    source->SetClip(model->Clip());
    // The mute event reaches only sources already in the map, so one made a moment ago has to read
    // the current switch here.
    source->mute = model->Type() == SoundType::Music ? SoundsManager::MuteMusic() : SoundsManager::MuteSfx();
    source->loop = model->Loop();
    source->SetPitch(model->GetRandomPitch());
    source->SetVolume(model->StartVolume());
    source->SetPriority(model->Priority);
    source->SetPanStereo(model->StereoPan());
    if (model->DelayStart() > 0.0f)
        source->PlayDelayed(model->DelayStart());
    else
        source->Play();
    // Clears what the previous play left behind. With an old `lastTime` of 2.9, a looping clip
    // restarted at 0.0 would look as if it had wrapped and would report completion at once.
    entry->wasNearEnd = false;
    entry->lastTime = source->time();
    if (!_playRoutine) _playRoutine = StartCoroutine(PlayRoutine(), "PlayRoutine");
}

void SoundsHelper::Stop(const SoundModelPtr& model) {
    if (!model) return;
    if (Entry* entry = SourceFor(model); entry && entry->source) entry->source->Stop();
    // The routine serves every source: it ends only once none of them plays.
    if (!_playRoutine) return;
    for (auto& [key, entry] : _sources)
        if (entry.source && entry.source->isPlaying()) return;
    StopCoroutine(_playRoutine);
    _playRoutine = nullptr;
}

void SoundsHelper::Pause(const SoundModelPtr& model, bool pause) {
    if (!model) return;
    Entry* entry = SourceFor(model);
    if (!entry || !entry->source) return;
    if (pause)
        entry->source->Pause();
    else
        entry->source->UnPause();
}

Engine::Task<void> SoundsHelper::PlayRoutine() {
    // Lets the frame of the play pass, so the first visit comes one frame later.
    co_await Engine::NextFrame();
    // Holds shared pointers, which keep a model alive even if a listener unregisters it before its
    // turn.
    std::vector<SoundModelPtr> completed;
    while (true) {
        for (auto& [key, entry] : _sources)
            if (entry.source && entry.source->isPlaying() && Visit(entry)) completed.push_back(entry.model);
        // Raised after the walk: a listener may register or unregister models.
        for (const SoundModelPtr& model : completed)
            if (OnSoundCompleteCallback) OnSoundCompleteCallback(model);
        // Without this, the same completions would be raised again on the next frame.
        completed.clear();
        co_await Engine::NextFrame();
    }
}

bool SoundsHelper::Visit(Entry& entry) {
    SoundModel& model = *entry.model;
    Engine::AudioSource& source = *entry.source;
    if (model.UpdateVolumeChanges()) source.SetVolume(model.Volume());
    if (model.UpdatePitchChanges()) source.SetPitch(model.Pitch());
    // An exception leaving this function would end the coroutine that serves all sources; caught
    // here, it costs one log line and the walk goes on.
    try {
        // The position flows one way per frame: a pending change in the model is pushed to the
        // source, otherwise the source's position is copied into the model.
        if (model.UpdatePlayTime())
            source.SetTime(model.PlayTime);
        else
            model.PlayTime = source.time();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("SoundsManager: ") + e.what(), this);
    }
    if (!model.SendOnCompleteEvent() || !model.Clip()) return false;
    // Completion fires once per arrival at the end: while the position stays in the end window
    // it does not fire again, and a looping clip that wrapped past the window between two
    // frames still counts as having reached its end.
    float length = model.Clip()->length();
    // With a 3.0 s clip, 2.995 lies in the window and fires; 3.0 on the next frame does not. A
    // loop going from 2.95 to 0.02 fires through `wrapped`, whereas one going from 2.995 to 0.02
    // does not, having fired already.
    bool nearEnd = std::fabs(model.PlayTime - length) <= kEndWindow;
    bool wrapped = source.loop && model.PlayTime < entry.lastTime && !entry.wasNearEnd;
    bool arrived = (nearEnd && !entry.wasNearEnd) || wrapped;
    // Stored only after `arrived` is computed, which compares this frame with the last.
    entry.wasNearEnd = nearEnd;
    entry.lastTime = model.PlayTime;
    return arrived;
}

void SoundsHelper::OnMute(SoundType kind, bool mute) {
    // The shared one-shot source follows the effects switch alone, whatever type the models played
    // on it have.
    if (kind == SoundType::Sfx && _oneShootSource) _oneShootSource->mute = mute;
    for (auto& [key, entry] : _sources)
        if (entry.source && key.second == kind) entry.source->mute = mute;
}

}  // namespace Tavrick::Managers::Sounds
