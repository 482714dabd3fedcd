#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "content/sound/SoundModel.h"
#include "engine/core/Resources.h"

namespace Tavrick::Managers::Sound {

using Tavrick::Sound::Data::SoundModel;
using Tavrick::Sound::Data::SoundModelPtr;
using Tavrick::Sound::Data::SoundType;

/// The game sound manager's registry asset (built-in resource "SoundSettings"): the models
/// edited in the asset, indexed by name, plus the two mute switches, which live only while the
/// process runs. Nothing is written back.
class SoundSettings : public Engine::ScriptableObject {
public:
    std::vector<SoundModel> _sounds;
    std::unordered_map<std::string, SoundModelPtr> Sounds;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _sounds)

    /// Rebuilds `Sounds` from `_sounds`. A second model of one name is logged and left out:
    /// the first stays.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}

    bool MuteSfx() const { return _muteSfx; }
    bool MuteMusic() const { return _muteMusic; }
    /// Sets the switch of `kind`; raises nothing.
    void Mute(SoundType kind, bool flag) { (kind == SoundType::Music ? _muteMusic : _muteSfx) = flag; }

private:
    bool _muteSfx = false;
    bool _muteMusic = false;
};

}  // namespace Tavrick::Managers::Sound
