#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A span of time in .NET ticks (100 ns).
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
    static TimeSpan FromMilliseconds(double ms) { return {static_cast<int64_t>(ms * TicksPerMillisecond)}; }
    static TimeSpan FromMinutes(double m) { return {static_cast<int64_t>(m * TicksPerMinute)}; }
    static TimeSpan FromHours(double h) { return {static_cast<int64_t>(h * TicksPerHour)}; }
    static TimeSpan FromDays(double d) { return {static_cast<int64_t>(d * TicksPerDay)}; }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

    TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar date and time as .NET counts it: ticks since 0001-01-01 00:00.
struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Ticks at 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static DateTime MinValue() { return {MinTicks}; }
    static DateTime MaxValue() { return {MaxTicks}; }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

    static bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    /// 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    double ToUnixSeconds() const { return static_cast<double>(ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

    DateTime Add(TimeSpan s) const { return {ticks + s.ticks, kind}; }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    /// Local time to universal and back, with the clock's local offset.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& o) const { return {ticks - o.ticks}; }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return {ticks - s.ticks, kind}; }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

    /// "yyyy-MM-ddTHH:mm:ss.fffffff" (round-trip form, with "Z" when universal).
    std::string ToIsoString() const;
    /// The invariant-culture general form: "MM/dd/yyyy HH:mm:ss".
    std::string ToInvariantString() const;
    /// The default text of the game's culture (en-US): "M/d/yyyy h:mm:ss AM".
    std::string ToString() const;
    /// Parses the forms above and "yyyy-MM-dd[ HH:mm[:ss]]" leniently; nothing on bad text.
    static std::optional<DateTime> TryParse(std::string_view text);
};

/// The wall clock: local and universal time. Tests replace it with a fixed, steppable time.
class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    /// Local offset from universal time.
    static TimeSpan LocalOffset();

    /// Replaces the wall clock: universal time read from `utcNow`; the local offset fixed.
    static void SetSource(std::function<DateTime()> utcNow, TimeSpan localOffset = {});
    /// A fixed clock at `utcNow` that moves only with `Advance`.
    static void SetFixed(DateTime utcNow, TimeSpan localOffset = {});
    static void Advance(TimeSpan delta);
    /// Back to the system clock.
    static void UseSystemClock();
};

}  // namespace Engine
