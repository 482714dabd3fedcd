/*
 * Converts between the cheat fields' texts and numbers. Both parsers trim blanks, drop one leading
 * plus, and accept a value only if from_chars read the whole rest of the text.
 */
#include "support/cheats/CheatNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Tavrick::Cheats {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a minus but no plus.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" and a lone "+" keep their plus, so from_chars rejects them.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops at the letter, so `end` falls short of the text's end; "2147483648" is one too
    // large and sets `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    // Digits, a point and an exponent only: no "inf", "nan" or hexadecimal forms.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatF2(float value) {
    // The longest finite float needs 44 bytes here: a sign, 39 digits, the point, two decimals and
    // the terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

}  // namespace Tavrick::Cheats
