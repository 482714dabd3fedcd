#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick {

/// The level kinds. Stored as their number in save records, named by member name in remote data.
enum class LevelType { Main = 0, Tangle = 1, Sorter = 2, Shooting = 3, Overload = 4, Bonus = 5 };

template <>
struct EnumTraits<LevelType> {
    static constexpr std::string_view name = "LevelType";
    static constexpr EnumMember<LevelType> members[] = {
        {LevelType::Main, "Main"},         {LevelType::Tangle, "Tangle"},     {LevelType::Sorter, "Sorter"},
        {LevelType::Shooting, "Shooting"}, {LevelType::Overload, "Overload"}, {LevelType::Bonus, "Bonus"},
    };
};

}  // namespace Tavrick
