/*
 * Turns the serialized model list into the name index through which sounds are looked up.
 */
#include "content/sound/SoundSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Managers::Sound {

TAVRICK_ASSET_RECORD_JSON(SoundSettings)

void SoundSettings::OnAfterDeserialize() {
    // Starting empty makes a repeated call safe from false duplicates, but also drops models added
    // at run time.
    Sounds.clear();
    for (const SoundModel& model : _sounds) {
        // The index owns copies, so changing a model during play leaves `_sounds` untouched.
        auto [it, added] = Sounds.try_emplace(model.Name(), std::make_shared<SoundModel>(model));
        if (!added) Engine::Debug::LogError("SoundSettings: sound name " + model.Name() + " is used twice, the first is kept");
    }
}

}  // namespace Tavrick::Managers::Sound
