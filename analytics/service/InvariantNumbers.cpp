/*
 * Converts between numbers and text through std::to_chars and std::from_chars, which ignore the
 * locale, so the decimal separator is a point on every device. The two parsers trim blanks, drop a
 * leading plus and then require the whole remaining text to be a number. HundredthsRoundedUp walks
 * the digits itself, and ParameterText relies on DecimalText for floating-point values.
 */
#include "analytics/service/InvariantNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Json.h"

namespace Tavrick::Analytics {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string InvariantNumbers::DecimalText(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length has to come from res.ptr.
    return std::string(buf, res.ptr);
}

std::optional<double> InvariantNumbers::ParseDecimal(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: "1,99" stops at the comma. The isfinite check refuses "inf"
    // and "nan", which from_chars reads as numbers.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> InvariantNumbers::ParseInt32(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// "1.991" builds 100 + 90 + 9, then the third digit sets the remainder and the result is 200;
// "-1.991" gives -199.
std::optional<int> InvariantNumbers::HundredthsRoundedUp(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // A lone sign or point is refused, while "5." and ".5" give 500 and 50.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    int64_t cents = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        cents = cents * 10 + (c - '0');
        // Checking at each digit keeps long input from overflowing int64_t, also in the
        // multiplication by 100 below.
        if (cents > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    cents *= 100;
    bool remainder = false;
    for (size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9') return std::nullopt;
        if (i == 0) cents += (c - '0') * 10;
        else if (i == 1) cents += c - '0';
        else if (c != '0') remainder = true;
    }
    // Rounding up moves a positive amount away from zero and a negative one towards it.
    if (remainder && !negative) ++cents;
    if (negative) cents = -cents;
    if (cents > std::numeric_limits<int32_t>::max() || cents < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int>(cents);
}

std::string InvariantNumbers::ParameterText(const Engine::Json::OrderedValue& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) return DecimalText(value.get<double>());
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace Tavrick::Analytics
