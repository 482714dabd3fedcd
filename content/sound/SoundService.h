/*
 * Declares sound effects addressed by string id in three layers: the contract callers see, the
 * configuration with one entry per sound, and the service that plays those entries. An id is
 * looked up in the configuration, and a play pairs the entry found with an audio source in a
 * `PlayingSound` record. Looping and non-looping plays sit in separate lists, while one-shots have
 * a source of their own outside the pool. The service refers to configuration entries by raw
 * pointer, so the configuration must outlive its plays.
 */
#pragma once

#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/sound/MixerSnapshotsTriggersManager.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/gameplay/LoopInt.h"
#include "framework/gameplay/UniqueRandomRange.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Tavrick::Audio {

/// The sound-effect service: plays configured entries by id on pooled sources.
class ISoundService : public virtual IService {
public:
    virtual Engine::Event<>& OnSoundsPreloadComplete() = 0;
    virtual bool AllSoundsPreloadComplete() const = 0;
    virtual void UnloadLoadedSounds() = 0;
    virtual void PreloadSounds() = 0;
    virtual std::string SaveId() const = 0;
    virtual bool IsSoundToogle() const = 0;
    virtual Engine::AudioSource* Play(const std::string& id) = 0;
    // The returned pointer is borrowed. A pooled source can serve another id once its play is
    // over, so a caller that keeps the pointer longer may end up changing somebody else's sound.
    virtual Engine::AudioSource* Play(const std::string& id, bool loop, float playDelay) = 0;
    virtual void PlayOneShot(const std::string& id) = 0;
    virtual void Stop(const std::string& id) = 0;
    virtual void SetSoundToogle(bool enable) = 0;
    virtual void MuteSound(const std::string& id, bool mute) = 0;
    virtual std::string GetSoundIdWithRandomCount(const std::string& constId, int min, int max) = 0;
    virtual std::string GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) = 0;
    virtual void TriggerSnapshot(const std::string& triggerEvent) = 0;
    virtual void RevertTriggerSnapshot(const std::string& revertTriggerEvent) = 0;
};

/// Pitch helpers in equal-tempered semitones.
struct SoundUtils {
    // Frequency ratio of one semitone, the twelfth root of two. One step up takes 440 Hz to about
    // 466.16 Hz, and twelve steps multiply to 2, a full octave.
    static constexpr float PitchNumber = 1.0594631f;
    static float GetPitchNumber(int degreeCounter);
    static float GetRandomPitch(float offset);
};

/// The configuration of `SoundService` ("ServiceConfigs/SoundService"). Clips, groups and the
/// trigger table are assets: set in code, or named by resource path in the JSON
/// (`audioClipPath`, `defaultMixerGroupPath`, `snapshotsTriggersManagerPath`).
class SoundServiceConfig : public ServiceConfig {
public:
    struct SoundInfo {
        std::string id;
        std::string audioClipPath;
        float clipVolume = 1.0f;
        float pitchRandomOffset = 0.0f;
        bool mute = false;
        Engine::Ref<Engine::AudioClip> audioClip;
        Engine::Ref<Engine::AudioClip> preloadedClip;
        Engine::Ref<Engine::AudioMixerGroup> Group;
        // Only the listed fields belong to the record. `audioClip`, `preloadedClip` and `Group`
        // are left out, so they hold object references set at run time and a new serialized field
        // must be added here as well.
        TAVRICK_RECORD(id, audioClipPath, clipVolume, pitchRandomOffset, mute)
    };

    int _poolSize = 16;
    bool _preloadSoundsAsync = false;
    std::string soundsPreloadLabel;
    std::string defaultMixerGroupPath;
    std::string snapshotsTriggersManagerPath;
    // Entries are held by value. Adding, removing or reordering them can move the elements and
    // leave any `SoundInfo*` taken earlier dangling, so finish editing the list before filling the
    // index and before anything plays.
    std::vector<SoundInfo> soundInfos;

    Engine::Ref<Engine::AudioMixerGroup> defaultMixerGroup;
    Engine::Ref<Components::MixerSnapshotsTriggersManager> snapshotsTriggersManager;

    // The record carries the two path strings, not the asset references declared above it. A group
    // or trigger table assigned in code is therefore not part of the serialized data.
    TAVRICK_ASSET_RECORD(ServiceConfig, _poolSize, _preloadSoundsAsync, soundsPreloadLabel, defaultMixerGroupPath,
                         snapshotsTriggersManagerPath, soundInfos)

    int PoolSize() const { return _poolSize; }
    bool PreloadSoundsAsync() const { return _preloadSoundsAsync; }
    // Gives a borrowed pointer, null while no trigger table has been set or resolved.
    Components::MixerSnapshotsTriggersManager* SnapshotsTriggersManager() const { return snapshotsTriggersManager.Get(); }
    // Hands out a mutable pointer: a change made through it, to `mute` for example, is seen by
    // everyone who shares the entry.
    SoundInfo* GetSoundInfo(const std::string& id);
    /// Rebuilds the index (the first entry of an id wins) and resolves the asset paths.
    void FillAllSoundInfoToDict();

private:
    // Holds non-owning pointers, so this index can't keep an entry alive and is valid only as long
    // as the entries stay where they are.
    std::unordered_map<std::string, SoundInfo*> _soundsDict;
};

/// The framework's sound-effect service, bound under `ISoundService`, saved under
/// "sound_manager". Sources are pooled: non-looping plays return theirs to the idle stack
/// once they stop; looping plays only through `Stop`.
class SoundService : public ServiceWithConfigOf<SoundServiceConfig>, public Saves::ISaveable, public ISoundService {
    TAVRICK_SERVICE_BIND(ISoundService)

public:
    // One running play. `soundInfo` is borrowed and tells which entry is sounding; the source is
    // held through a `Ref`, the engine's object reference.
    struct PlayingSound {
        SoundServiceConfig::SoundInfo* soundInfo;
        Engine::Ref<Engine::AudioSource> audioSource;
    };

    void Load() override;
    // Names this service's data in the save, so changing the string cuts the link to data stored
    // under the old one.
    std::string SaveId() const override { return "sound_manager"; }
    Engine::Json::OrderedValue Save() override;

    Engine::Event<>& OnSoundsPreloadComplete() override { return _onSoundsPreloadComplete; }
    bool AllSoundsPreloadComplete() const override { return _allSoundsPreloadComplete; }
    void UnloadLoadedSounds() override;
    void PreloadSounds() override;
    bool IsSoundToogle() const override { return _isSoundToogle; }
    // Shorthand for a single undelayed play: `Play("x")` runs exactly as `Play("x", false, 0.0f)`,
    // so behaviour added to the long form covers both.
    Engine::AudioSource* Play(const std::string& id) override { return Play(id, false, 0.0f); }
    Engine::AudioSource* Play(const std::string& id, bool loop, float playDelay) override;
    void PlayOneShot(const std::string& id) override;
    // The overload without an id is missing from `ISoundService`, so code that holds the service
    // by its interface can stop sounds only one id at a time.
    void Stop(const std::string& id) override;
    /// Stops every play of both lists and puts their sources back on the idle stack.
    void Stop();
    void SetSoundToogle(bool enable) override;
    void MuteSound(const std::string& id, bool mute) override;
    std::string GetSoundIdWithRandomCount(const std::string& constId, int min, int max) override;
    std::string GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) override;
    void TriggerSnapshot(const std::string& triggerEvent) override;
    void RevertTriggerSnapshot(const std::string& revertTriggerEvent) override;

    // This and the next accessor expose the live lists, not copies. Starting or stopping a sound
    // while iterating over them can invalidate the iteration.
    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }
    // Counts idle pooled sources only: playing ones and the one-shot source are not included.
    size_t IdleSourceCount() const { return _pool.size(); }
    Engine::AudioSource* OneShotAudioSource() const { return _oneShotAudioSource.Get(); }

protected:
    void Update() override;

private:
    Engine::AudioSource* TakeSource(const std::string& id);
    void Recycle(PlayingSound& sound);
    Engine::Task<void> Preload();
    void FinishPreload();

    Engine::Event<> _onSoundsPreloadComplete;
    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    std::vector<Engine::Ref<Engine::AudioSource>> _pool;  // the idle stack, top at the back
    Engine::Ref<Engine::AudioSource> _oneShotAudioSource;
    // These two maps keep their state between calls, each under a string key, so the id a call
    // returns can depend on the calls made before it.
    std::unordered_map<std::string, Gameplay::UniqueRandomRange> _soundRandomBuffers;
    std::unordered_map<std::string, Gameplay::LoopInt> _soundSequentialLoops;
    bool _isPreloadStarted = false;
    bool _allSoundsPreloadComplete = false;
    bool _isSoundToogle = true;
    Engine::AsyncOperationHandle<std::vector<Engine::AudioClip*>> _loadedHandle;
    InjectService<Saves::ISaveService> _saveService{this};
};

}  // namespace Tavrick::Audio
