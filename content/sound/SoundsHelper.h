#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "content/sound/SoundModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class AudioSource;
}

namespace Tavrick::Managers::Sounds {

using Tavrick::Sound::Data::SoundModel;
using Tavrick::Sound::Data::SoundModelPtr;
using Tavrick::Sound::Data::SoundType;

/// The game sound manager's player, on the object "SoundsHelper" that survives scene loads:
/// one audio source per played model, plus its own source shared by every one-shot. Called by
/// `SoundsManager` only.
class SoundsHelper : public Engine::Behaviour {
public:
    std::function<void(const SoundModelPtr&)> OnSoundCompleteCallback;

    /// Binds `source` to the model unless it has one; a model without a clip takes the source's.
    void RegisterSource(const SoundModelPtr& model, Engine::AudioSource* source);
    void UnRegisterSource(const SoundModelPtr& model);
    void Play(const SoundModelPtr& model);
    /// Stops the model's source (made when missing). The per-frame routine ends once no
    /// recorded source plays.
    void Stop(const SoundModelPtr& model);
    void Pause(const SoundModelPtr& model, bool pause);

    /// The model's source, or null.
    Engine::AudioSource* SourceOf(const SoundModel& model) const;
    Engine::AudioSource* OneShotSource() const { return _oneShootSource.Get(); }
    bool IsRoutineRunning() const { return _playRoutine != nullptr; }

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        SoundModelPtr model;
        Engine::Ref<Engine::AudioSource> source;
        bool wasNearEnd = false;  // stood within the end window last frame
        float lastTime = 0.0f;
    };
    using Key = std::pair<std::string, SoundType>;

    Entry* EntryOf(const SoundModel& model);
    Entry* SourceFor(const SoundModelPtr& model);
    Engine::Task<void> PlayRoutine();
    /// Applies the per-frame updates; true when the model just reached its clip's end.
    bool Visit(Entry& entry);
    void OnMute(SoundType kind, bool mute);

    std::map<Key, Entry> _sources;
    Engine::Ref<Engine::AudioSource> _oneShootSource;
    Engine::RoutineState* _playRoutine = nullptr;
    Engine::Subscription _muteSubscription;
};

}  // namespace Tavrick::Managers::Sounds
