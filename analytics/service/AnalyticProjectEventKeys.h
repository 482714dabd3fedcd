#pragma once

#include <string>

#include "framework/config/EnumNames.h"

// The game's own event keys, beside the framework's (AnalyticsEvents.h), as one list
// X(member, number): a member's name is its key text, and a member ending in "_" is a prefix
// that the sender completes. A member keeps its number for good; a new one takes the next one.
#define TAVRICK_PROJECT_EVENT_KEYS(X) \
    X(tk_open_chestroom, 0)           \
    X(tk_reopen_chestroom_forads_, 1) \
    X(tk_level_restart, 2)            \
    X(tk_chest_room_collect_key, 3)   \
    X(tk_promo_open_, 4)              \
    X(tk_level_drive_point_, 5)       \
    X(tk_level_water_point_, 6)       \
    X(tutorial_step1_gearbox, 7)      \
    X(tutorial_step2_start_drive, 8)

#define TAVRICK_PROJECT_EVENT_VALUE(member, number) member = number,
#define TAVRICK_PROJECT_EVENT_NAME(member, number) \
    {Tavrick::Analytics::AnalyticProjectEventKeys::member, #member},

namespace Tavrick::Analytics {

/// The game's event keys (see TAVRICK_PROJECT_EVENT_KEYS).
enum class AnalyticProjectEventKeys : int { TAVRICK_PROJECT_EVENT_KEYS(TAVRICK_PROJECT_EVENT_VALUE) };

}  // namespace Tavrick::Analytics

template <>
struct Tavrick::EnumTraits<Tavrick::Analytics::AnalyticProjectEventKeys> {
    static constexpr std::string_view name = "AnalyticProjectEventKeys";
    static constexpr EnumMember<Tavrick::Analytics::AnalyticProjectEventKeys> members[] = {
        TAVRICK_PROJECT_EVENT_KEYS(TAVRICK_PROJECT_EVENT_NAME)};
};

#undef TAVRICK_PROJECT_EVENT_VALUE
#undef TAVRICK_PROJECT_EVENT_NAME

namespace Tavrick::Analytics {

/// The key text of a game event member.
inline std::string KeyOf(AnalyticProjectEventKeys e) { return EnumToString(e); }

}  // namespace Tavrick::Analytics
