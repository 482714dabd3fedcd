#pragma once

#include <string>

#include "content/sound/SoundSettings.h"
#include "engine/core/Event.h"

namespace Engine {
class AudioSource;
class Component;
}  // namespace Engine

namespace Tavrick::Managers::Sounds {
class SoundsHelper;
}

namespace Tavrick::Managers::Sound {

/// The game's process-wide sound registry: the models of the "SoundSettings" asset (and those
/// added at run time), the effect and music mute switches, and the player object that owns the
/// sources. The first `Initialize` makes it all and keeps it for the process; later calls only
/// set the switches. Before it every operation answers false or nothing and logs
/// "SoundManager not Initialized!".
class SoundsManager {
public:
    /// Raised on every set of a switch, also when the value does not change.
    static inline Engine::Event<SoundType, bool> OnMuteSounds;
    static inline Engine::Event<const SoundModelPtr&> OnSoundPlayComplete;
    static constexpr const char* SoundSettingsPath = "SoundSettings";

    static void Initialize(bool muteSfx, bool muteMusic);
    static bool IsInitialized();

    static bool MuteSfx();
    static void SetMuteSfx(bool value);
    static bool MuteMusic();
    static void SetMuteMusic(bool value);

    static void Play(const std::string& soundId);
    static void Stop(const std::string& soundId);
    static void Pause(const std::string& soundId, bool pause);

    /// The registered model, or null with the error "SoundModel with id:<id> not exist".
    static SoundModelPtr GetModel(const std::string& soundId);
    static bool HasModel(const std::string& soundName);
    /// Adds the model under its name; a used name is logged and the old model stays.
    static void AddModel(const SoundModelPtr& model);
    /// Adds the model, mutes `source` by the model's kind and binds it to the model.
    static void RegisterModel(const SoundModelPtr& model, Engine::AudioSource* source);
    static void UnregisterModel(const SoundModelPtr& model);

    /// The player object's component, or null before `Initialize`.
    static Sounds::SoundsHelper* Helper();
    /// Forgets everything, for tests: the next `Initialize` starts afresh.
    static void ResetForTests();

private:
    static void SetMute(SoundType kind, bool value);
};

}  // namespace Tavrick::Managers::Sound

namespace Tavrick::Sounds {

/// Conveniences on any component; the component itself is not used.
inline void PlaySoundEx(const Engine::Component*, const std::string& soundId) {
    Managers::Sound::SoundsManager::Play(soundId);
}
inline void StopSoundEx(const Engine::Component*, const std::string& soundId) {
    Managers::Sound::SoundsManager::Stop(soundId);
}
inline void PauseSoundEx(const Engine::Component*, const std::string& soundId, bool pause) {
    Managers::Sound::SoundsManager::Pause(soundId, pause);
}

}  // namespace Tavrick::Sounds
