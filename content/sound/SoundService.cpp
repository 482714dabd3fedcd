/*
 * Plays configured sounds by id on pooled audio sources and keeps a record of each playing one.
 * Load reads the saved switch, indexes the config, creates the one-shot source and starts the
 * preload, which fills in clips by name. Play takes a source from the pool and files it under the
 * looping or the non-looping list. Update returns finished non-looping sources to the pool, while
 * loops stay until one of the Stop methods recycles them. Update does nothing while a preload is
 * running.
 */
#include "content/sound/SoundService.h"

#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace Tavrick::Audio {

TAVRICK_ASSET_RECORD_JSON(SoundServiceConfig)

float SoundUtils::GetPitchNumber(int degreeCounter) {
    // Degree 0 gives 1, the unchanged pitch, and a negative degree gives the reciprocal of the
    // positive one.
    return std::pow(PitchNumber, static_cast<float>(degreeCounter));
}

// An offset of 0.1 gives a pitch between 0.9 and 1.1.
float SoundUtils::GetRandomPitch(float offset) { return 1.0f + Engine::Random::Range(-offset, offset); }

// --- configuration ---

SoundServiceConfig::SoundInfo* SoundServiceConfig::GetSoundInfo(const std::string& id) {
    // The result points into soundInfos, so a change made through it, as in MuteSound, alters the
    // config entry itself. Unknown ids give null.
    auto it = _soundsDict.find(id);
    return it == _soundsDict.end() ? nullptr : it->second;
}

// The dictionary holds addresses of the elements of soundInfos, so it must be filled again after
// anything that moves or removes them.
void SoundServiceConfig::FillAllSoundInfoToDict() {
    _soundsDict.clear();
    _soundsDict.reserve(50);
    for (SoundInfo& info : soundInfos) {
        // A clip that is already set wins over the path. An entry left without either can still
        // get its clip from the labelled preload.
        if (!info.audioClip && !info.audioClipPath.empty())
            info.audioClip = Engine::Resources::TryLoad<Engine::AudioClip>(info.audioClipPath);
        // try_emplace keeps the existing entry, so among duplicate ids the first one in the list
        // is used.
        _soundsDict.try_emplace(info.id, &info);
    }
    if (!defaultMixerGroup && !defaultMixerGroupPath.empty())
        defaultMixerGroup = Engine::Resources::TryLoad<Engine::AudioMixerGroup>(defaultMixerGroupPath);
    if (!snapshotsTriggersManager && !snapshotsTriggersManagerPath.empty())
        snapshotsTriggersManager =
            Engine::Resources::TryLoad<Components::MixerSnapshotsTriggersManager>(snapshotsTriggersManagerPath);
}

// --- service ---

void SoundService::Load() {
    if (Saves::ISaveService* saves = _saveService.Get()) saves->Register(this);
    LoadServiceConfig();

    // Sound is on unless the save says otherwise. A string turns it off only as "false" or
    // "False"; any other string, even an empty one, means on. A value that is neither boolean nor
    // string leaves the default.
    _isSoundToogle = true;
    if (Saves::ISaveService* saves = _saveService.Get()) {
        std::optional<Engine::Json::Value> member = saves->LoadSave(SaveId());
        if (member && member->is_object() && member->contains("is_sound_effects_on")) {
            const Engine::Json::Value& on = (*member)["is_sound_effects_on"];
            if (on.is_boolean())
                _isSoundToogle = on.get<bool>();
            else if (on.is_string())
                _isSoundToogle = on.get<std::string>() != "false" && on.get<std::string>() != "False";
        }
    }

    Config()->FillAllSoundInfoToDict();
    // A negative size would become a huge number in the cast to size_t, hence the floor of 0. This
    // reserves room only; sources are created on demand in TakeSource.
    _pool.reserve(static_cast<size_t>(std::max(0, Config()->PoolSize())));
    // Besides playing the one-shots, this source is the pattern from which TakeSource sets up new
    // pooled ones.
    Engine::GameObject* oneShot = Engine::GameObject::Create("OneShotSource", transform());
    _oneShotAudioSource = oneShot->AddComponent<Engine::AudioSource>();
    _oneShotAudioSource->playOnAwake = false;

    PreloadSounds();
    // With asynchronous preloading the service counts as loaded at once. Otherwise Preload reports
    // it when the clips are in.
    if (Config()->PreloadSoundsAsync()) ServiceLoadingComplete();
}

Engine::Json::OrderedValue SoundService::Save() {
    Engine::Json::OrderedValue member = Engine::Json::OrderedValue::object();
    member["is_sound_effects_on"] = _isSoundToogle;
    return member;
}

// Takes the most recently returned source first. A reused source still carries the values of its
// last sound, so Play has to set every field that differs between sounds.
Engine::AudioSource* SoundService::TakeSource(const std::string& id) {
    while (!_pool.empty()) {
        Engine::Ref<Engine::AudioSource> top = _pool.back();
        _pool.pop_back();
        if (!top) continue;  // destroyed from outside while idle
        top->gameObject()->name = "sound_" + id;
        top->gameObject()->SetActive(true);
        return top.Get();
    }
    // A new source made like the one-shot source.
    Engine::GameObject* go = Engine::GameObject::Create("sound_" + id, transform());
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    if (Engine::AudioSource* shape = _oneShotAudioSource.Get()) {
        source->SetOutputAudioMixerGroup(shape->outputAudioMixerGroup());
        source->spatialBlend = shape->spatialBlend;
        source->ignoreListenerPause = shape->ignoreListenerPause;
    }
    return source;
}

Engine::AudioSource* SoundService::Play(const std::string& id, bool loop, float playDelay) {
    int voices = Engine::AudioSettings::GetConfiguration().numRealVoices;
    // Leaves one real voice free: with 32 voices, a non-looping sound is refused once 31 are on
    // the list. Looping sounds are neither counted nor refused here.
    if (!loop && static_cast<int>(playingAudioSources.size()) >= voices - 1) return nullptr;
    SoundServiceConfig::SoundInfo* info = Config() ? Config()->GetSoundInfo(id) : nullptr;
    if (!info) {
        Engine::Debug::LogError("[SoundManager] There is no Sound Info with the given id: " + id, this);
        return nullptr;
    }
    // Tested after the lookup, so an unknown id is logged even while sound is off.
    if (!_isSoundToogle) return nullptr;
    if (!info->audioClip && !info->preloadedClip)
        Engine::Debug::LogError("[SoundManager] Sound with Id:" + id + " not loaded!", this);

    Engine::AudioSource* source = TakeSource(id);
    source->SetClip(info->audioClip ? info->audioClip.Get() : info->preloadedClip.Get());
    // The entry's own mixer group comes first, then the config's default.
    source->SetOutputAudioMixerGroup(info->Group ? info->Group.Get() : Config()->defaultMixerGroup.Get());
    source->mute = info->mute;
    source->loop = loop;
    source->SetTime(0.0f);
    source->SetVolume(info->clipVolume);
    source->SetPriority(256);
    source->SetPitch(info->pitchRandomOffset != 0.0f ? SoundUtils::GetRandomPitch(info->pitchRandomOffset) : 1.0f);
    if (playDelay > 0.0f)
        source->PlayDelayed(playDelay);
    else
        source->Play();
    (loop ? loopingAudioSources : playingAudioSources).push_back({info, source});
    return source;
}

void SoundService::PlayOneShot(const std::string& id) {
    SoundServiceConfig::SoundInfo* info = Config() ? Config()->GetSoundInfo(id) : nullptr;
    if (!info) {
        Engine::Debug::LogError("[SoundManager] There is no Sound Info with the given id: " + id, this);
        return;
    }
    if (!_isSoundToogle || info->mute) return;
    if (info->pitchRandomOffset > 0.0f)
        Engine::Debug::LogWarning("[SoundManager] SoundInfo " + id + " has random pitch offset, need call Play", this);
    if (Engine::AudioSource* source = _oneShotAudioSource.Get())
        source->PlayOneShot(info->audioClip.Get(), info->clipVolume);
}

// Returns the source but leaves the record in its list, so the caller must remove that record. A
// source that has been destroyed is not pooled.
void SoundService::Recycle(PlayingSound& sound) {
    if (Engine::AudioSource* source = sound.audioSource.Get()) {
        source->Stop();
        _pool.push_back(source);
    }
}

// Ends every playing instance of the id, looping or not.
void SoundService::Stop(const std::string& id) {
    for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
        // The predicate recycles as it selects, which relies on erase_if testing each record
        // exactly once.
        std::erase_if(*list, [&](PlayingSound& sound) {
            if (!sound.soundInfo || sound.soundInfo->id != id) return false;
            Recycle(sound);
            return true;
        });
    }
}

void SoundService::Stop() {
    // Both lists are emptied as well: a record left behind would hand its pooled source to a
    // second play while still counted as the first.
    for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
        for (PlayingSound& sound : *list) Recycle(sound);
        list->clear();
    }
}

void SoundService::SetSoundToogle(bool enable) {
    // An unchanged value neither stops sounds nor triggers a save.
    if (enable == _isSoundToogle) return;
    _isSoundToogle = enable;
    // Switching off ends the loops too, and switching back on does not restart them.
    if (!enable) Stop();
    if (Saves::ISaveService* saves = _saveService.Get()) saves->Save(false);
}

// Sets the flag on the config entry only. Play copies it to the source at the start, so sounds
// already playing keep their state, while later plays start muted and later one-shots are skipped.
void SoundService::MuteSound(const std::string& id, bool mute) {
    if (SoundServiceConfig::SoundInfo* info = Config() ? Config()->GetSoundInfo(id) : nullptr) info->mute = mute;
}

void SoundService::Update() {
    // Records of finished sounds stay listed during a preload, and so still count towards the
    // voice limit in Play.
    if (_isPreloadStarted) return;
    // A delayed source counts as playing, so a play that has not started yet is kept.
    std::erase_if(playingAudioSources, [&](PlayingSound& sound) {
        Engine::AudioSource* source = sound.audioSource.Get();
        if (source && source->isPlaying()) return false;
        // A destroyed source cannot be reused, so only its record is dropped.
        if (source) _pool.push_back(source);
        return true;
    });
}

std::string SoundService::GetSoundIdWithRandomCount(const std::string& constId, int min, int max) {
    if (max <= 0) {
        Engine::Debug::LogError("[SoundManager] GetSoundIdWithRandomCount " + constId + ": no values to draw from", this);
        return constId + "_" + std::to_string(min);
    }
    // One buffer is kept per id, created with the range of the first call. A later call with the
    // same id and another min or max still draws from that first range.
    auto it = _soundRandomBuffers.find(constId);
    if (it == _soundRandomBuffers.end()) it = _soundRandomBuffers.emplace(constId, Gameplay::UniqueRandomRange(min, max)).first;
    return constId + "_" + std::to_string(it->second.GetUniqueRandom());
}

std::string SoundService::GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) {
    // Equal bounds are accepted. For "step" with min 3 and max 1 the error is logged and "step_3"
    // comes back, so the caller still gets an id.
    if (max < min) {
        Engine::Debug::LogError("[SoundManager] GetSoundIdWithSequentialCount " + constId + ": empty range", this);
        return constId + "_" + std::to_string(min);
    }
    auto it = _soundSequentialLoops.find(constId);
    if (it == _soundSequentialLoops.end()) it = _soundSequentialLoops.emplace(constId, Gameplay::LoopInt(min, max)).first;
    // The reset comes before the value is read, so it already affects the id returned by this
    // call.
    if (reset) it->second.Reset();
    return constId + "_" + std::to_string(it->second.Value());
}

void SoundService::TriggerSnapshot(const std::string& triggerEvent) {
    if (auto* triggers = Config() ? Config()->SnapshotsTriggersManager() : nullptr) triggers->Trigger(triggerEvent);
}

void SoundService::RevertTriggerSnapshot(const std::string& revertTriggerEvent) {
    if (auto* triggers = Config() ? Config()->SnapshotsTriggersManager() : nullptr)
        triggers->RevertTrigger(revertTriggerEvent);
}

// --- preload ---

void SoundService::PreloadSounds() {
    if (_isPreloadStarted) {
        _allSoundsPreloadComplete = false;
        Engine::Debug::LogError("SoundsService preload sounds already in progress!", this);
        return;
    }
    // Blocks a second preload and holds back Update until FinishPreload clears it.
    _isPreloadStarted = true;
    // Asked before the start: a preload that ends in its first step leaves no routine behind,
    // so the start's answer cannot tell an inactive service from a finished preload.
    if (!isActiveAndEnabled()) {
        // An inactive service cannot run the preload; finish it so loading is not held up.
        Engine::Debug::LogError("SoundsService preload could not start: the service is inactive", this);
        if (!IsLoaded()) ServiceLoadingComplete();
        FinishPreload();
        return;
    }
    StartCoroutine(Preload(), "Preload");
}

// Both flags are settled before the event is raised, so a listener may start another preload or
// unload from its handler.
void SoundService::FinishPreload() {
    _isPreloadStarted = false;
    _allSoundsPreloadComplete = true;
    _onSoundsPreloadComplete.Invoke();
}

Engine::Task<void> SoundService::Preload() {
    SoundServiceConfig* config = Config();
    // With no config, no entries or no label there is nothing to load, yet loading must still be
    // reported as complete or a service that waits for its sounds would never finish.
    if (!config || config->soundInfos.empty() || config->soundsPreloadLabel.empty()) {
        if (!IsLoaded()) ServiceLoadingComplete();
        FinishPreload();
        co_return;
    }
    // The handle is kept in a member because UnloadLoadedSounds releases the clips through it.
    _loadedHandle = Engine::Addressables::LoadAssetsAsync<Engine::AudioClip>(config->soundsPreloadLabel);
    while (!_loadedHandle.IsDone()) co_await Engine::NextFrame();
    // A failed load assigns no clips but still runs on to the completion below, so it does not
    // hold up the service.
    if (_loadedHandle.Status() == Engine::AsyncOperationStatus::Succeeded) {
        for (Engine::AudioClip* clip : _loadedHandle.Result()) {
            if (!clip) continue;
            // Clips are matched by asset name, which must equal the sound's id exactly.
            if (SoundServiceConfig::SoundInfo* info = config->GetSoundInfo(clip->name))
                info->preloadedClip = clip;
            else
                Engine::Debug::LogError("[SoundManager]Preload soundInfo: " + clip->name + " not found! ", this);
        }
    }
    FinishPreload();
    // In asynchronous mode Load has already reported completion. The IsLoaded test keeps a later
    // preload from reporting it again.
    if (!IsLoaded() && !config->PreloadSoundsAsync()) ServiceLoadingComplete();
}

void SoundService::UnloadLoadedSounds() {
    // Does nothing before a preload has finished. Clearing the flag below makes a repeated call
    // harmless until the next preload completes.
    if (!_allSoundsPreloadComplete) return;
    if (_loadedHandle.IsValid()) Engine::Addressables::Release(_loadedHandle);
    _allSoundsPreloadComplete = false;
}

}  // namespace Tavrick::Audio
