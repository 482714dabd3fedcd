#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick::Sublevels {

/// A hose colour; `Empty` on a hydrant means no hose end sits on it. Stored as numbers.
enum class RopeType { Empty = 0, Red = 1, Green = 2, Purple = 3, Yellow = 4, Brown = 5, Violet = 6, Aqua = 7, Wedgewood = 8, Blue = 9 };

/// Where the player's hand is in the lift-and-put cycle. `Dragging` is reserved: nothing enters it.
enum class TouchState { None = 0, Select = 1, Dragging = 2, Put = 3 };

/// Whether a hose link touches something that keeps the tangle unsolved.
enum class CollisionState { None = 0, OtherRopeCollision = 1 };

}  // namespace Tavrick::Sublevels

namespace Tavrick {

template <>
struct EnumTraits<Sublevels::RopeType> {
    using E = Sublevels::RopeType;
    static constexpr std::string_view name = "RopeType";
    static constexpr EnumMember<E> members[] = {
        {E::Empty, "Empty"},   {E::Red, "Red"},       {E::Green, "Green"}, {E::Purple, "Purple"},
        {E::Yellow, "Yellow"}, {E::Brown, "Brown"},   {E::Violet, "Violet"}, {E::Aqua, "Aqua"},
        {E::Wedgewood, "Wedgewood"}, {E::Blue, "Blue"},
    };
};

template <>
struct EnumTraits<Sublevels::TouchState> {
    using E = Sublevels::TouchState;
    static constexpr std::string_view name = "TouchState";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"}, {E::Select, "Select"}, {E::Dragging, "Dragging"}, {E::Put, "Put"}};
};

}  // namespace Tavrick
