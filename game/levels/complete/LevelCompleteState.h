/*
 * Numbers the steps of the level-complete screen and pairs each with a text name, so that the
 * state machine and name lookups share one list.
 */
#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick::UI::States {

/// The inner state of the level-complete screen (`Metage` is spelled so).
enum class LevelCompleteState {
    // Also the answer of `LevelCompleteUI::InnerState` before its state machine exists.
    None = 0,
    Default = 1,
    ChestRoom = 2,
    WeekIsOver = 3,
    UnlockMetageGameProduct = 4,
    UnlockMetageGameProductGiftBox = 5,
    BonusLevel = 6,
};

}  // namespace Tavrick::UI::States

template <>
struct Tavrick::EnumTraits<Tavrick::UI::States::LevelCompleteState> {
    static constexpr std::string_view name = "LevelCompleteState";
    // The table is kept by hand: a state added to the enum needs a row here too, or it has no
    // name.
    static constexpr EnumMember<Tavrick::UI::States::LevelCompleteState> members[] = {
        {Tavrick::UI::States::LevelCompleteState::None, "None"},
        {Tavrick::UI::States::LevelCompleteState::Default, "Default"},
        {Tavrick::UI::States::LevelCompleteState::ChestRoom, "ChestRoom"},
        {Tavrick::UI::States::LevelCompleteState::WeekIsOver, "WeekIsOver"},
        {Tavrick::UI::States::LevelCompleteState::UnlockMetageGameProduct, "UnlockMetageGameProduct"},
        {Tavrick::UI::States::LevelCompleteState::UnlockMetageGameProductGiftBox, "UnlockMetageGameProductGiftBox"},
        {Tavrick::UI::States::LevelCompleteState::BonusLevel, "BonusLevel"},
    };
};
