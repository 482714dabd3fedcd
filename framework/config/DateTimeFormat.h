#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Tavrick {

/// A date read back from its stored text (`DateTimeFormat::ReadSavedDate`).
struct SavedDate {
    Engine::DateTime date;
    /// Read with day and month the other way round (how an older version wrote them).
    bool swapped = false;
    /// The text named a time after now (the clock was put back since it was written): `date` is
    /// now, and the owner stores it so, or the lock would come back at the next read.
    bool wasFuture = false;
};

/// Reading the dates of saved records: tick counts, and the culture-dependent texts of older
/// versions and of the timed rewards, which may have been written with day and month the other
/// way round.
class DateTimeFormat {
public:
    /// The one reader of stored dates: tick text, or a culture text (blanks around it ignored)
    /// taken as written when that is not later than now, else with its first two fields swapped
    /// when that is not. A time later than now reads as now (`wasFuture`), so a clock put back
    /// costs at most one interval of whatever the date times. None for an empty or overlong text,
    /// one that names no date, and ticks outside the calendar.
    static std::optional<SavedDate> ReadSavedDate(std::string_view text);
    /// `ReadSavedDate` for records that need a date: whether the text was read swapped; a text it
    /// refuses reads as now (ticks outside the calendar with a warning).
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
