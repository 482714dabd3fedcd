/*
 * Gives the game static access to sounds by id, backed by two process-wide references: the
 * settings asset, which holds models and mute switches, and the player component, which holds the
 * sources. `Initialize` must come first, because the settings reference doubles as the initialized
 * flag. Play, stop and pause look the model up by id and pass it to the player. Mute changes
 * travel the other way, through an event the player listens to, and completions come back through
 * a callback that raises `OnSoundPlayComplete`.
 */
#include "content/sound/SoundsManager.h"

#include "content/sound/SoundsHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Tavrick::Managers::Sound {

namespace {

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialization.
Engine::Ref<SoundSettings>& Settings() {
    static Engine::Ref<SoundSettings> settings;
    return settings;
}

Engine::Ref<Sounds::SoundsHelper>& HelperInstance() {
    static Engine::Ref<Sounds::SoundsHelper> helper;
    return helper;
}

// The flag outlives `ResetForTests`, so repeated initialization never stacks up reset handlers.
void InstallResetOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::OnReset([] { SoundsManager::ResetForTests(); });
}

}  // namespace

void SoundsManager::Initialize(bool muteSfx, bool muteMusic) {
    InstallResetOnce();
    // The player is created only together with the settings, so a second call makes no second
    // object. If the asset fails to load, the reference stays empty and a later call tries again.
    if (!Settings()) {
        auto* settings = Engine::Resources::TryLoad<SoundSettings>(SoundSettingsPath);
        if (settings) {
            // Builds the name index before the settings are published, as lookups go through
            // `Sounds` and not the serialized list.
            settings->OnAfterDeserialize();
            Settings() = settings;
            Engine::GameObject* go = Engine::GameObject::Create("SoundsHelper");
            Engine::DontDestroyOnLoad(go);
            auto* helper = go->AddComponent<Sounds::SoundsHelper>();
            helper->OnSoundCompleteCallback = [](const SoundModelPtr& model) { OnSoundPlayComplete.Invoke(model); };
            HelperInstance() = helper;
        }
    }
    // Outside the block above, so a repeated `Initialize` still applies both switches and raises
    // the mute event once for each kind.
    SetMuteSfx(muteSfx);
    SetMuteMusic(muteMusic);
    if (Settings()) Engine::Debug::Log("SoundsManager initialized!");
}

bool SoundsManager::IsInitialized() {
    if (Settings()) return true;
    Engine::Debug::Log("SoundManager not Initialized!");
    return false;
}

// The short circuit protects the dereference: before initialization the answer is false, at the
// price of a log line.
bool SoundsManager::MuteSfx() { return IsInitialized() && Settings()->MuteSfx(); }
bool SoundsManager::MuteMusic() { return IsInitialized() && Settings()->MuteMusic(); }
void SoundsManager::SetMuteSfx(bool value) { SetMute(SoundType::Sfx, value); }
void SoundsManager::SetMuteMusic(bool value) { SetMute(SoundType::Music, value); }

void SoundsManager::SetMute(SoundType kind, bool value) {
    if (!IsInitialized()) return;
    // Stored before the event goes out, so a listener that reads `MuteSfx` or `MuteMusic` already
    // gets the new value.
    Settings()->Mute(kind, value);
    OnMuteSounds.Invoke(kind, value);
}

void SoundsManager::Play(const std::string& soundId) {
    if (auto model = GetModel(soundId); model && HelperInstance()) HelperInstance()->Play(model);
}

void SoundsManager::Stop(const std::string& soundId) {
    if (auto model = GetModel(soundId); model && HelperInstance()) HelperInstance()->Stop(model);
}

void SoundsManager::Pause(const std::string& soundId, bool pause) {
    if (auto model = GetModel(soundId); model && HelperInstance()) HelperInstance()->Pause(model, pause);
}

SoundModelPtr SoundsManager::GetModel(const std::string& soundId) {
    if (!IsInitialized()) return nullptr;
    auto it = Settings()->Sounds.find(soundId);
    if (it == Settings()->Sounds.end()) {
        Engine::Debug::LogError("SoundModel with id:" + soundId + " not exist");
        return nullptr;
    }
    return it->second;
}

bool SoundsManager::HasModel(const std::string& soundName) {
    // Tests the reference directly instead of calling `IsInitialized`, which keeps this query
    // silent in the log.
    return Settings() && Settings()->Sounds.contains(soundName);
}

void SoundsManager::AddModel(const SoundModelPtr& model) {
    if (!IsInitialized() || !model) return;
    // Only the registry changes here. The player makes a source when the model first needs one of
    // its own.
    auto [it, added] = Settings()->Sounds.try_emplace(model->Name(), model);
    if (!added) Engine::Debug::LogError("SoundModel with id: " + model->Name() + " already exist!");
}

void SoundsManager::RegisterModel(const SoundModelPtr& model, Engine::AudioSource* source) {
    // A name already in use ends the call without a log entry, unlike in `AddModel`, and `source`
    // is left untouched.
    if (!model || !IsInitialized() || HasModel(model->Name())) return;
    Settings()->Sounds.emplace(model->Name(), model);
    // The source may never have received a mute event, so it is brought in line with the current
    // switch by hand.
    if (source) source->mute = model->Type() == SoundType::Music ? Settings()->MuteMusic() : Settings()->MuteSfx();
    if (HelperInstance()) HelperInstance()->RegisterSource(model, source);
}

void SoundsManager::UnregisterModel(const SoundModelPtr& model) {
    if (!model || !IsInitialized() || !HasModel(model->Name())) return;
    // Removal goes by name, not by instance: a different model object with the same name removes
    // the registered one.
    Settings()->Sounds.erase(model->Name());
    if (HelperInstance()) HelperInstance()->UnRegisterSource(model);
}

Sounds::SoundsHelper* SoundsManager::Helper() { return HelperInstance().Get(); }

void SoundsManager::ResetForTests() {
    // Drops the references without destroying the player object, and the listeners of both events
    // have to subscribe again afterwards.
    Settings() = nullptr;
    HelperInstance() = nullptr;
    OnMuteSounds.UnsubscribeAll();
    OnSoundPlayComplete.UnsubscribeAll();
}

}  // namespace Tavrick::Managers::Sound
