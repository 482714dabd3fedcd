/*
 * Resolves flag names to sprites, falling back to the default flag.
 */
#include "economy/tournaments/FlagsSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Tournaments::FlagsSettings)

namespace Tavrick::Tournaments {

Engine::Sprite* FlagsSettings::GetRegionFlagIcon(const std::string& region) const {
    Engine::Debug::Log("FlagsSettings currentRegion:" + region);
    return GetFlagOrDefault(region);
}

Engine::Sprite* FlagsSettings::GetFlagOrDefault(const std::string& name) const {
    // The first matching name ends the search: if its sprite is missing the default is returned,
    // even when a later duplicate has one.
    for (const FlagData& entry : _flagsProvider)
        if (entry.Name == name) return entry.flag ? entry.flag.Get() : _defaultFlagIcon.Get();
    return _defaultFlagIcon.Get();
}

// The asset's record holds no sprites, so they have to be bound after loading; an entry named "X"
// takes "Flags/X".
void FlagsSettings::BindSprites() {
    _defaultFlagIcon = Engine::Resources::TryLoad<Engine::Sprite>(DefaultFlagSprite);
    for (FlagData& entry : _flagsProvider)
        entry.flag = Engine::Resources::TryLoad<Engine::Sprite>(std::string(FlagSpritePrefix) + entry.Name);
}

}  // namespace Tavrick::Tournaments
