/*
 * Reads, writes and shifts stored local times and formats countdowns. Reading goes through
 * `DateTimeFormat::ReadSavedDate`, while the arithmetic tests its limits before it computes, so
 * extreme inputs stop at a bound instead of overflowing.
 */
#include "economy/timing/LocalDates.h"

#include <algorithm>
#include <cstdio>

#include "framework/config/DateTimeFormat.h"

namespace Tavrick::Economy {

namespace {

constexpr int64_t kMaxTicks = Engine::DateTime::MaxTicks;

Engine::TimeSpan ClampedSpan(int64_t units, int64_t ticksPerUnit) {
    // Comparing with the quotient avoids the overflow that multiplying first could cause.
    const int64_t limit = kMaxTicks / ticksPerUnit;
    if (units > limit) return {kMaxTicks};
    if (units < -limit) return {-kMaxTicks};
    return {units * ticksPerUnit};
}

}  // namespace

Engine::DateTime LocalDates::Now() { return Engine::Clock::Now(); }

std::string LocalDates::ToText(const Engine::DateTime& date) { return date.ToString(); }

std::optional<Engine::DateTime> LocalDates::Parse(std::string_view text) {
    std::optional<SavedDate> saved = DateTimeFormat::ReadSavedDate(text);
    if (!saved) return std::nullopt;
    return saved->date;
}

std::optional<Engine::DateTime> LocalDates::ReadStored(std::string& text, bool* rewritten) {
    if (rewritten) *rewritten = false;
    std::optional<SavedDate> saved = DateTimeFormat::ReadSavedDate(text);
    if (!saved) return std::nullopt;
    // The date is already corrected to now; rewriting the text stops a later read from moving it
    // forward again.
    if (saved->wasFuture) {
        text = ToText(saved->date);
        if (rewritten) *rewritten = true;
    }
    return saved->date;
}

Engine::DateTime LocalDates::AddClamped(const Engine::DateTime& date, Engine::TimeSpan span) {
    // Both operands are inside the calendar, so the distances below cannot overflow.
    const int64_t ticks = std::max<int64_t>(0, std::min(date.ticks, kMaxTicks));
    if (span.ticks > 0 && span.ticks > kMaxTicks - ticks) return {kMaxTicks, date.kind};
    // The span is raised to `-kMaxTicks` before the sign change, since negating the smallest
    // 64-bit value would overflow.
    if (span.ticks < 0 && -std::max(span.ticks, -kMaxTicks) > ticks) return {0, date.kind};
    return {ticks + span.ticks, date.kind};
}

Engine::TimeSpan LocalDates::Minutes(int64_t minutes) { return ClampedSpan(minutes, Engine::TimeSpan::TicksPerMinute); }

Engine::TimeSpan LocalDates::Hours(int64_t hours) { return ClampedSpan(hours, Engine::TimeSpan::TicksPerHour); }

std::string LocalDates::FormatCountdown(Engine::TimeSpan span) {
    // Part seconds are cut off, so 59.9 s reads 00:00:59. For 90061 s the fields are 90061 / 3600
    // = 25, 1501 % 60 = 1 and 90061 % 60 = 1, giving 25:01:01.
    const int64_t seconds = span.ticks > 0 ? span.ticks / Engine::TimeSpan::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace Tavrick::Economy
