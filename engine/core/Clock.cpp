/*
 * Converts between tick counts and calendar dates, formats and parses dates, and supplies the
 * current time. The calendar part is plain arithmetic: FromParts turns a date into a day number
 * plus time of day, and SplitDays reverses the day number for the getters and formatters. Clock
 * reads one mutex-guarded state that selects a fixed time, a caller's function or the system
 * clock, in that order of priority. ToUniversalTime and ToLocalTime depend on that state through
 * LocalOffset, so their results change when the clock is replaced.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t DaysBeforeYear(int year) {
    // Counts whole years before this one, adding a day for each leap year among them. For 2001, y
    // is 2000: 730000 + 500 - 20 + 5 = 730485 days.
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Splits a day number (days since 0001-01-01) into year, month, day.
void SplitDays(int64_t n, int& year, int& month, int& day) {
    // Peels off cycles of 400, 100, 4 and 1 years, which hold 146097, 36524, 1461 and 365 days; n
    // keeps the remainder each time.
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The fourth century of a cycle is one day longer, so its last day, n = 146096, divides to 4.
    // It still belongs to century 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Same for December 31 of a leap year: n = 1460 gives 4, but the day falls in the fourth year,
    // index 3.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

// The mutex guards all the other fields. When fixed is set it wins over source, and offset applies
// to both; with neither, the system supplies time and offset.
struct ClockState {
    std::mutex mutex;
    std::function<DateTime()> source;
    bool fixed = false;
    DateTime fixedUtc;
    TimeSpan offset;
};

ClockState& State() {
    static ClockState s;
    return s;
}

DateTime SystemUtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, hence the division.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc};
}

TimeSpan SystemLocalOffset() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force now, so the
    // offset can differ between summer and winter.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Month indexes the table directly and must be 1 to 12; nothing is checked here, so TryParse
    // validates its fields before calling.
    int64_t n = DaysBeforeYear(year) + days[month - 1] + day - 1;
    int64_t t = n * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return {t, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return {UnixEpochTicks + static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond), kind};
}

int DateTime::DaysInMonth(int year, int month) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerDay - DaysBeforeYear(Year())) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    // Counts months from year 0 with January as 0, so division and remainder carry across years.
    // 2024-01-31 plus 1 gives 24289, which is year 2024, month 2; the day is then cut from 31 to
    // 29.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12, nm = total % 12 + 1;
    if (d > DaysInMonth(ny, nm)) d = DaysInMonth(ny, nm);
    DateTime r = FromParts(ny, nm, d, 0, 0, 0, 0, kind);
    // The date was rebuilt at midnight; adding the old time of day as ticks keeps fractions finer
    // than a millisecond.
    r.ticks += ticks % TimeSpan::TicksPerDay;
    return r;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // An Unspecified time is taken as local here, whereas ToLocalTime takes it as universal.
    return {ticks - Clock::LocalOffset().ticks, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return {ticks + Clock::LocalOffset().ticks, DateTimeKind::Local};
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", y, m, d, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks % TimeSpan::TicksPerSecond), kind == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

std::string DateTime::ToInvariantString() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
    return buf;
}

std::string DateTime::ToString() const {
    int y, m, d;
    SplitDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    int h = Hour();
    // Hours 0 and 12 both show as 12, told apart by AM and PM.
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", m, d, y, h12, Minute(), Second(),
                  h < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::string s(text);
    int a = 0, b = 0, c = 0, hh = 0, mm = 0, ss = 0;
    char ampm[3] = {0};
    long long frac = 0;
    int consumed = 0;
    auto valid = [](int y, int mo, int d, int h, int mi, int se) {
        // The month range is tested before DaysInMonth runs, because an out-of-range month would
        // index outside its table.
        return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 &&
               h < 24 && mi >= 0 && mi < 60 && se >= 0 && se < 60;
    };
    // ISO: yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z]
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &a, &b, &c, &consumed) == 3) {
        const char* rest = s.c_str() + consumed;
        int n = 0;
        if (*rest == 'T' || *rest == ' ') {
            int got = std::sscanf(rest + 1, "%2d:%2d%n", &hh, &mm, &n);
            if (got != 2) return std::nullopt;
            rest += 1 + n;
            if (*rest == ':') {
                if (std::sscanf(rest + 1, "%2d%n", &ss, &n) != 1) return std::nullopt;
                rest += 1 + n;
                if (*rest == '.') {
                    if (std::sscanf(rest + 1, "%7lld%n", &frac, &n) != 1) return std::nullopt;
                    // Scales a short fraction to seven digits, that is, to ticks: ".5" reads as 5
                    // with n = 1, and six multiplications make it 5000000.
                    for (int i = n; i < 7; ++i) frac *= 10;
                    rest += 1 + n;
                }
            }
        }
        DateTimeKind kind = DateTimeKind::Unspecified;
        if (*rest == 'Z') {
            kind = DateTimeKind::Utc;
            ++rest;
        }
        // Trailing text rejects the whole input instead of being ignored.
        if (*rest != '\0') return std::nullopt;
        if (!valid(a, b, c, hh, mm, ss)) return std::nullopt;
        DateTime r = FromParts(a, b, c, hh, mm, ss, 0, kind);
        r.ticks += frac;
        return r;
    }
    // M/d/yyyy[ h:mm[:ss][ AM|PM]]
    if (std::sscanf(s.c_str(), "%2d/%2d/%4d%n", &a, &b, &c, &consumed) == 3) {
        const char* rest = s.c_str() + consumed;
        int n = 0;
        if (*rest == ' ') {
            if (std::sscanf(rest + 1, "%2d:%2d%n", &hh, &mm, &n) != 2) return std::nullopt;
            rest += 1 + n;
            if (*rest == ':') {
                if (std::sscanf(rest + 1, "%2d%n", &ss, &n) != 1) return std::nullopt;
                rest += 1 + n;
            }
            if (*rest == ' ') {
                if (std::sscanf(rest + 1, "%2[AaPpMm]%n", ampm, &n) != 1) return std::nullopt;
                rest += 1 + n;
                bool pm = ampm[0] == 'P' || ampm[0] == 'p';
                if (hh < 1 || hh > 12) return std::nullopt;
                // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
                hh = hh % 12 + (pm ? 12 : 0);
            }
        }
        if (*rest != '\0') return std::nullopt;
        // In this form the fields arrive as month, day, year, so c is the year.
        if (!valid(c, a, b, hh, mm, ss)) return std::nullopt;
        return FromParts(c, a, b, hh, mm, ss);
    }
    return std::nullopt;
}

DateTime Clock::UtcNow() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fixed) return s.fixedUtc;
    if (s.source) {
        // The source runs with the mutex held, so it must not call back into Clock, which would
        // lock the same mutex again.
        DateTime t = s.source();
        t.kind = DateTimeKind::Utc;
        return t;
    }
    return SystemUtcNow();
}

DateTime Clock::Now() {
    DateTime u = UtcNow();
    return {u.ticks + LocalOffset().ticks, DateTimeKind::Local};
}

TimeSpan Clock::LocalOffset() {
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed || s.source) return s.offset;
    }
    return SystemLocalOffset();
}

void Clock::SetSource(std::function<DateTime()> utcNow, TimeSpan localOffset) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
    s.source = std::move(utcNow);
    s.offset = localOffset;
}

void Clock::SetFixed(DateTime utcNow, TimeSpan localOffset) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    // Only the ticks are taken; the kind passed in is replaced by Utc without conversion.
    s.fixedUtc = {utcNow.ticks, DateTimeKind::Utc};
    s.offset = localOffset;
}

void Clock::Advance(TimeSpan delta) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Moves just the fixed time, so it has no visible effect while a source or the system clock is
    // in use.
    s.fixedUtc.ticks += delta.ticks;
}

void Clock::UseSystemClock() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
    s.source = nullptr;
    s.offset = {};
}

}  // namespace Engine
