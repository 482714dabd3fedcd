#include "framework/config/DateTimeFormat.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"

namespace Tavrick {

bool DateTimeFormat::IsWholeNumber(std::string_view text) {
    size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

bool DateTimeFormat::ParseSavedDate(std::string_view dateString, Engine::DateTime& date) {
    const Engine::DateTime now = Engine::Clock::Now();
    if (IsWholeNumber(dateString)) {
        int64_t ticks = 0;
        const char* begin = dateString.data() + (dateString[0] == '+' ? 1 : 0);
        auto res = std::from_chars(begin, dateString.data() + dateString.size(), ticks);
        if (res.ec != std::errc() || ticks < Engine::DateTime::MinTicks ||
            ticks > Engine::DateTime::MaxTicks) {
            Engine::Debug::LogWarning("DateTimeFormat: saved ticks out of range, using now: " +
                                      std::string(dateString));
            date = now;
            return false;
        }
        date = Engine::DateTime{ticks, Engine::DateTimeKind::Local};
        return false;
    }
    if (auto parsed = Engine::DateTime::TryParse(dateString); parsed && *parsed <= now) {
        date = *parsed;
        return false;
    }
    if (auto fixed = Engine::DateTime::TryParse(TryFixDateString(dateString)); fixed && *fixed <= now) {
        date = *fixed;
        return true;
    }
    date = now;
    return false;
}

std::string DateTimeFormat::TryFixDateString(std::string_view dateString) {
    for (char symbol : {'.', '/', '\\'})
        if (dateString.find(symbol) != std::string_view::npos) return TryFixDateString(dateString, symbol);
    return std::string(dateString);
}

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

std::string DateTimeFormat::TimeSpanToTotalHMS(Engine::TimeSpan span) {
    long long seconds = span.ticks > 0 ? span.ticks / Engine::TimeSpan::TicksPerSecond : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

}  // namespace Tavrick
