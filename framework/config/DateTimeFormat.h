#pragma once

#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Tavrick {

/// Reading the dates of saved records: tick counts, and the culture-dependent texts of older
/// versions, which may have been written with day and month the other way round.
class DateTimeFormat {
public:
    /// A whole number is taken as ticks (false); a date text not later than now is taken as it
    /// is (false), or after swapping its first two fields (true); anything else reads as now
    /// (false). Ticks outside the calendar read as now, with a warning.
    static bool ParseSavedDate(std::string_view dateString, Engine::DateTime& date);
    /// Swaps the first two fields around the first separator found among '.', '/' and '\'.
    static std::string TryFixDateString(std::string_view dateString);
    /// Swaps parts one and two of the text split at `symbol`; under three parts: unchanged.
    static std::string TryFixDateString(std::string_view dateString, char symbol);
    /// "mm:ss" of the minutes and seconds components.
    static std::string SecondsToTime(int seconds);
    /// "hh:mm:ss" of the hours, minutes and seconds components (whole days are not shown).
    static std::string SecondsToTimeHMS(int seconds);
    /// "hh:mm:ss" with the total hours of the span (25 h reads "25:00:00"); a span at or below
    /// zero reads "00:00:00". For cool-downs that may last longer than a day.
    static std::string TimeSpanToTotalHMS(Engine::TimeSpan span);
    /// Whether the text is a whole decimal number.
    static bool IsWholeNumber(std::string_view text);
    /// Ticks as decimal text.
    static std::string ToTicksText(const Engine::DateTime& date) { return std::to_string(date.ticks); }
};

}  // namespace Tavrick
