#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Engine {
class Sprite;
}

namespace Tavrick::Tournaments {

/// One country flag; `Name` is matched against avatar ids and region names.
struct FlagData {
    std::string DisplayName;
    std::string ThreeIsoCode;
    std::string Name;
    /// The sprite shown; filled from "Flags/" + `Name` when the asset is bound to its sprites.
    Engine::Ref<Engine::Sprite> flag;

    /// Entries order by `Name`, ordinal.
    bool operator<(const FlagData& other) const { return Name < other.Name; }

    TAVRICK_RECORD(DisplayName, ThreeIsoCode, Name)
};

/// The country-flag asset: a default flag and a list of flags.
class FlagsSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* FlagSpritePrefix = "Flags/";
    static constexpr const char* DefaultFlagSprite = "Flags/Default";

    int TotalFlags() const { return static_cast<int>(_flagsProvider.size()); }
    const std::vector<FlagData>& FlagsProvider() const { return _flagsProvider; }
    Engine::Sprite* DefaultFlagIcon() const { return _defaultFlagIcon.Get(); }
    /// The flag named exactly like the region, else the default flag.
    Engine::Sprite* GetRegionFlagIcon(const std::string& region) const;
    /// The flag of the first entry named `name`, else the default flag (an avatar id with no flag).
    Engine::Sprite* GetFlagOrDefault(const std::string& name) const;
    /// Takes each flag's sprite and the default one from the built-in resources.
    void BindSprites();

    Engine::Ref<Engine::Sprite> _defaultFlagIcon;
    std::vector<FlagData> _flagsProvider;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _flagsProvider)
};

}  // namespace Tavrick::Tournaments
