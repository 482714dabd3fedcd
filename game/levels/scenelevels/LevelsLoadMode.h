#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick::Services {

/// How the scene of a level is named: the prefix followed by the level number, or the prefix
/// alone (one scene loaded again for every level).
enum class LevelsLoadMode : int { SceneLoadingMode = 0, SceneReloadMode = 1 };

}  // namespace Tavrick::Services

template <>
struct Tavrick::EnumTraits<Tavrick::Services::LevelsLoadMode> {
    static constexpr std::string_view name = "LevelsLoadMode";
    static constexpr EnumMember<Tavrick::Services::LevelsLoadMode> members[] = {
        {Tavrick::Services::LevelsLoadMode::SceneLoadingMode, "SceneLoadingMode"},
        {Tavrick::Services::LevelsLoadMode::SceneReloadMode, "SceneReloadMode"},
    };
};
