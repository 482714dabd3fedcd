#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick::Sublevels {

/// The shooter UI: aiming with the bomb panel, or the revive popup.
enum class UIState { SHOOTING = 0, REVIVE = 1 };

}  // namespace Tavrick::Sublevels

namespace Tavrick {
template <>
struct EnumTraits<Sublevels::UIState> {
    static constexpr std::string_view name = "UIState";
    static constexpr EnumMember<Sublevels::UIState> members[] = {{Sublevels::UIState::SHOOTING, "SHOOTING"},
                                                                {Sublevels::UIState::REVIVE, "REVIVE"}};
};
}  // namespace Tavrick
