#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Tavrick::Economy {

/// The stored times of the timed rewards: local wall-clock times written as the culture's
/// default text, read back leniently, and all arithmetic on them kept inside the calendar.
class LocalDates {
public:
    /// The device's local wall-clock time.
    static Engine::DateTime Now();
    /// The culture's default text of a date-time.
    static std::string ToText(const Engine::DateTime& date);
    /// The date a stored text names, through the one reader of stored dates
    /// (`DateTimeFormat::ReadSavedDate`: white space around it ignored, the day and month the
    /// other way round tried too, a time after now read as now); none when it names no date.
    static std::optional<Engine::DateTime> Parse(std::string_view text);
    /// `Parse` of a record's stored text that also repairs it: a time after now (the clock was put
    /// back) is written back as now, so what it times waits at most one interval, also after a
    /// restart. `rewritten` (when given) tells whether the text changed, for the owner to save.
    static std::optional<Engine::DateTime> ReadStored(std::string& text, bool* rewritten = nullptr);
    /// `date` moved by `span`, stopped at the first and the last representable instant.
    static Engine::DateTime AddClamped(const Engine::DateTime& date, Engine::TimeSpan span);
    /// A span of whole minutes (or hours), stopped at the calendar's length instead of overflowing.
    static Engine::TimeSpan Minutes(int64_t minutes);
    static Engine::TimeSpan Hours(int64_t hours);
    /// "hh:mm:ss" with the total hours (25 hours read 25:00:00); a negative span reads 00:00:00.
    static std::string FormatCountdown(Engine::TimeSpan span);
};

}  // namespace Tavrick::Economy
