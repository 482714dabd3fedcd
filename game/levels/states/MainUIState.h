/*
 * Names the interface states and gives each a text name through an EnumTraits specialisation,
 * which sits outside the states' namespace because the template belongs to Tavrick.
 */
#pragma once

#include <string_view>

#include "framework/config/EnumNames.h"

namespace Tavrick::UI::States {

/// The states of the game scene's interface around a level; nothing enters `LowFuel`.
enum class MainUIState : int { None = 0, InGame = 1, LevelComplete = 2, LevelFailed = 3, LowFuel = 4 };

}  // namespace Tavrick::UI::States

template <>
struct Tavrick::EnumTraits<Tavrick::UI::States::MainUIState> {
    static constexpr std::string_view name = "MainUIState";
    // The table is written by hand, so a state added to the enum needs its own row here.
    static constexpr EnumMember<Tavrick::UI::States::MainUIState> members[] = {
        {Tavrick::UI::States::MainUIState::None, "None"},
        {Tavrick::UI::States::MainUIState::InGame, "InGame"},
        {Tavrick::UI::States::MainUIState::LevelComplete, "LevelComplete"},
        {Tavrick::UI::States::MainUIState::LevelFailed, "LevelFailed"},
        {Tavrick::UI::States::MainUIState::LowFuel, "LowFuel"},
    };
};
