/*
 * Reads saved date texts back into local dates and formats durations as clock text. A saved text
 * is either a whole number of ticks or a written date; `ReadSavedDate` tells them apart, retries a
 * written date with its first two fields exchanged when the plain reading fails or lies ahead, and
 * limits the result to now. `ParseSavedDate` wraps it for callers that need a date in every case.
 */
#include "framework/config/DateTimeFormat.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"

namespace Tavrick {

// Accepts one leading sign and then digits only; an empty text or a lone sign is refused. Length
// is not limited here, so the value may still overflow an integer.
bool DateTimeFormat::IsWholeNumber(std::string_view text) {
    size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

namespace {

/// Longer than any date text this program or an older version wrote.
constexpr size_t kMaxSavedDateLength = 64;

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Passes an empty value through, drops ticks outside the calendar and marks the rest as local
// without shifting them.
std::optional<Engine::DateTime> InCalendar(std::optional<Engine::DateTime> date) {
    if (!date || date->ticks < Engine::DateTime::MinTicks || date->ticks > Engine::DateTime::MaxTicks)
        return std::nullopt;
    return Engine::DateTime{date->ticks, Engine::DateTimeKind::Local};
}

}  // namespace

std::optional<SavedDate> DateTimeFormat::ReadSavedDate(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.size() > kMaxSavedDateLength) return std::nullopt;
    // Read once, so the comparisons and the final limit below use the same instant.
    const Engine::DateTime now = Engine::Clock::Now();
    SavedDate saved;
    if (IsWholeNumber(text)) {
        int64_t ticks = 0;
        // `from_chars` accepts a minus sign but not a plus, so the plus is stepped over.
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        auto res = std::from_chars(begin, text.data() + text.size(), ticks);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size() ||
            ticks < Engine::DateTime::MinTicks || ticks > Engine::DateTime::MaxTicks)
            return std::nullopt;
        saved.date = Engine::DateTime{ticks, Engine::DateTimeKind::Local};
    } else {
        // A culture text after now was written with day and month the other way round, unless
        // that reading lies ahead too.
        std::optional<Engine::DateTime> parsed = InCalendar(Engine::DateTime::TryParse(text));
        std::optional<Engine::DateTime> fixed;
        if (!parsed || *parsed > now) fixed = InCalendar(Engine::DateTime::TryParse(TryFixDateString(text)));
        // Suppose now is 5 March and the text reads as 3 April: exchanged it gives 4 March, which
        // is taken. If both readings lie ahead, the plain one is kept.
        if (fixed && (*fixed <= now || !parsed)) {
            saved.date = *fixed;
            // Stays false when the exchanged date is still ahead and was taken only because the
            // plain reading failed.
            saved.swapped = *fixed <= now;
        } else if (parsed) {
            saved.date = *parsed;
        } else {
            return std::nullopt;
        }
    }
    if (saved.date > now) {
        saved.date = now;
        saved.wasFuture = true;
    }
    return saved;
}

// The result tells whether day and month were exchanged, not whether reading succeeded: an
// unreadable text also returns false, with `date` set to now.
bool DateTimeFormat::ParseSavedDate(std::string_view dateString, Engine::DateTime& date) {
    if (std::optional<SavedDate> saved = ReadSavedDate(dateString)) {
        date = saved->date;
        return saved->swapped;
    }
    if (IsWholeNumber(TrimBlanks(dateString)))
        Engine::Debug::LogWarning("DateTimeFormat: saved ticks out of range, using now: " +
                                  std::string(dateString));
    date = Engine::Clock::Now();
    return false;
}

std::string DateTimeFormat::TryFixDateString(std::string_view dateString) {
    for (char symbol : {'.', '/', '\\'})
        if (dateString.find(symbol) != std::string_view::npos) return TryFixDateString(dateString, symbol);
    return std::string(dateString);
}

// Exchanges the first two fields and leaves the rest, time included, as it was: "03.04.2024 10:00"
// becomes "04.03.2024 10:00". With fewer than three fields the text comes back unchanged.
std::string DateTimeFormat::TryFixDateString(std::string_view dateString, char symbol) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = dateString.find(symbol, start);
        parts.push_back(
            dateString.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (parts.size() < 3) return std::string(dateString);
    std::swap(parts[0], parts[1]);
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += symbol;
        out += parts[i];
    }
    return out;
}

std::string DateTimeFormat::SecondsToTime(int seconds) {
    Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", span.Minutes(), span.Seconds());
    return buf;
}

std::string DateTimeFormat::SecondsToTimeHMS(int seconds) {
    Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(seconds);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return buf;
}

// Hours are not wrapped into days: 90061 seconds give "25:01:01". A negative span prints as zero.
std::string DateTimeFormat::TimeSpanToTotalHMS(Engine::TimeSpan span) {
    long long seconds = span.ticks > 0 ? span.ticks / Engine::TimeSpan::TicksPerSecond : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

}  // namespace Tavrick
