/*
 * Turns a text with numbered placeholders into its final form in a single pass from left to right,
 * formatting each value as its placeholder is closed. A value is first matched by its exact stored
 * type. Integers take a path that works on their digits and turn to the floating-point path only
 * for formats it declines; floating values go straight to the latter, which tries the standard
 * letter formats, then custom patterns, and finally writes the format itself. A malformed text or
 * a missing value ends the pass with no result and a reason.
 */
#include "content/localisation/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Debug.h"

namespace Tavrick::Localisation {

namespace {

// Placeholders past this are typing errors, not texts; bounds the padding too.
constexpr int kMaxIndex = 1'000'000;
// A larger alignment is clamped, not refused: "{0,5000}" pads to 1000 places.
constexpr int kMaxAlignment = 1000;
// At 99 places the largest double needs 309 digits, a point and 99 decimals, 409 characters in
// all, which fits the 512 of the buffer in Fixed.
constexpr int kMaxPrecision = 99;

// A comma goes wherever the digits still to come are a multiple of three: "1234567" gets one
// before the 2 and one before the 5. The input must be bare digits, since a sign would be counted
// as a digit; callers add it afterwards.
std::string GroupThousands(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// "-1234.5" with `decimals` places, rounded half away from zero as the usual formatters do.
std::string Fixed(double v, int decimals, bool group, int minIntegerDigits = 1) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[512];
    // Halves round away from zero, as the usual formatters do ("2.25" to one place: "2.3").
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(v) * scale;
    // From 2^53 upwards a double has no fractional part, so a scaled value that large has no half
    // left to round and the number goes to snprintf directly.
    if (decimals <= 15 && scaled < 9007199254740992.0)
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::round(scaled) / scale);
    else
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v));
    std::string text = buf;
    const size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // With no required integer digit, the lone zero goes: 0.5 under "#.##" becomes ".5".
    if (whole == "0" && minIntegerDigits == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minIntegerDigits) whole.insert(0, "0");
    // Grouping follows the zero padding so that the added zeros are grouped too: 5 under "0,000"
    // is padded to "0005" and becomes "0,005".
    if (group) whole = GroupThousands(whole);
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    // A negative number that rounds to nothing loses its sign: -0.04 to one place is "0.0", not
    // "-0.0".
    bool zero = out.find_first_not_of("0.,") == std::string::npos;
    if (v < 0 && !zero) out.insert(0, "-");
    return out;
}

// Gives the fewest digits that read back as the same double. NaN and infinities are handled first
// because to_chars would spell them differently.
std::string Shortest(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Needed beside the double version: 0.1f widened to double would print as 0.10000000149011612,
// while here it stays "0.1".
std::string Shortest(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Reads the number after the format letter: "F3" gives 3, and a lone "F" the fallback. Anything
// but digits up to the end gives -1, which tells the caller that this is not a standard format.
int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int p = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
    if (ec != std::errc() || ptr != format.data() + format.size() || p < 0) return -1;
    return p > kMaxPrecision ? kMaxPrecision : p;
}

// Custom numeric formats of zeros, hashes, a point and a thousands comma ("0.00", "#,##0").
std::optional<std::string> Custom(double v, std::string_view format) {
    if (format.find_first_not_of("0#.,") != std::string_view::npos) return std::nullopt;
    const size_t dot = format.find('.');
    std::string_view whole = format.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
    int minInteger = 0;
    // Each zero before the point demands one digit, so 7 under "000" becomes "007"; a '#' demands
    // none.
    for (char c : whole)
        if (c == '0') ++minInteger;
    int decimals = 0, requiredDecimals = 0;
    for (char c : frac) {
        if (c == '0' || c == '#') ++decimals;
        // The last zero decides how many decimals are required, even with a '#' before it: "0.0##"
        // has three places and requires one, "0.#0" requires both of its two.
        if (c == '0') requiredDecimals = decimals;
    }
    std::string out = Fixed(v, decimals, whole.find(',') != std::string_view::npos, minInteger);
    // Optional places ('#') drop their trailing zeros.
    if (decimals > requiredDecimals && out.find('.') != std::string::npos) {
        // For 2.5 under "0.0##", Fixed gives "2.500" and keep is 1 + 1 + 1 = 3, so trimming stops
        // at "2.5". If no decimal is left, the bare point goes as well.
        size_t keep = out.find('.') + 1 + static_cast<size_t>(requiredDecimals);
        while (out.size() > keep && out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    // Zero under "#" has lost its only digit by now, and would otherwise show as nothing.
    if (out.empty() || out == "-") out = "0";
    return out;
}

std::string FormatNumber(double v, bool integral, std::string_view format) {
    if (format.empty()) return integral ? Fixed(v, 0, false) : Shortest(v);
    // Setting this bit turns an ASCII capital into its small letter, so "N2" and "n2" are the same
    // format.
    const char kind = static_cast<char>(format[0] | 0x20);
    if (format.size() <= 3 && (kind == 'd' || kind == 'f' || kind == 'n' || kind == 'g')) {
        int p = Precision(format, kind == 'd' ? 0 : 2);
        if (p >= 0) {
            switch (kind) {
                case 'd': {
                    // "D" applies to integers only. For other numbers the break leads on to
                    // Custom, which rejects the letter, and the format is written out as text.
                    if (!integral) break;
                    std::string digits = Fixed(std::fabs(v), 0, false, p);
                    return v < 0 ? "-" + digits : digits;
                }
                case 'f': return Fixed(v, p, false);
                case 'n': return Fixed(v, p, true);
                case 'g': return integral ? Fixed(v, 0, false) : Shortest(v);
                default: break;
            }
        }
    }
    if (auto custom = Custom(v, format)) return *custom;
    // An unknown format is written out as it stands, as the usual formatters do with text.
    return std::string(format);
}

// Integers keep every digit (a double would round those past 2^53); formats other than the
// plain, "D", "G", "N" and "F" ones go through the decimal path.
std::optional<std::string> FormatInteger(bool negative, unsigned long long magnitude,
                                         std::string_view format) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    std::string digits(buf, res.ptr);
    const std::string sign = negative && magnitude != 0 ? "-" : "";
    if (format.empty()) return sign + digits;
    const char kind = static_cast<char>(format[0] | 0x20);
    // No result here means "not handled" rather than an error: FormatIntegralAs then tries
    // FormatNumber, where custom patterns such as "#,##0" are understood.
    if (format.size() > 3 || (kind != 'd' && kind != 'f' && kind != 'n' && kind != 'g')) return std::nullopt;
    const int p = Precision(format, kind == 'd' ? 0 : 2);
    if (p < 0) return std::nullopt;
    switch (kind) {
        // The precision is a minimum number of digits, and the sign is not counted: -42 under "D5"
        // is "-00042".
        case 'd':
            while (static_cast<int>(digits.size()) < p) digits.insert(0, "0");
            return sign + digits;
        case 'g':
            return sign + digits;
        // Differs from 'f' only in the grouping, hence the fallthrough: 1234567 under "N2" becomes
        // "1,234,567.00". The decimals are plain zeros, as an integer has no fraction.
        case 'n':
            digits = GroupThousands(digits);
            [[fallthrough]];
        case 'f':
            return sign + digits + (p > 0 ? "." + std::string(static_cast<size_t>(p), '0') : "");
        default:
            return std::nullopt;
    }
}

template <class T>
std::optional<std::string> FormatIntegralAs(const std::any& value, std::string_view format) {
    // The cast matches only the exact type, so a null result just means that another type of the
    // list should be tried.
    const T* v = std::any_cast<T>(&value);
    if (!v) return std::nullopt;
    const bool negative = *v < 0;
    // The magnitude without overflow for the smallest value of a signed type.
    const auto magnitude =
        negative ? 0ull - static_cast<unsigned long long>(*v) : static_cast<unsigned long long>(*v);
    if (auto text = FormatInteger(negative, magnitude, format)) return text;
    return FormatNumber(static_cast<double>(*v), true, format);
}

template <class... T>
std::optional<std::string> FormatIntegral(const std::any& value, std::string_view format) {
    // An any holds a single type, so at most one of the listed types yields a text; once there is
    // one, the rest of the fold carries it along.
    std::optional<std::string> out;
    ((out = out ? out : FormatIntegralAs<T>(value, format)), ...);
    return out;
}

}  // namespace

std::string FormatValue(const std::any& value, std::string_view formatString) {
    if (!value.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    // A plain char is a character, while signed char and unsigned char fall through to the
    // integers: 'A' as char prints "A", and 65 as signed char prints "65".
    if (auto* c = std::any_cast<char>(&value)) return std::string(1, *c);
    if (auto text = FormatIntegral<signed char, unsigned char, short, unsigned short, int, unsigned, long,
                                   unsigned long, long long, unsigned long long>(value, formatString))
        return *text;
    // The default form must use the float directly, because FormatNumber takes a double and would
    // show the digits gained by widening.
    if (auto* f = std::any_cast<float>(&value))
        return formatString.empty() ? Shortest(*f) : FormatNumber(*f, false, formatString);
    if (auto* d = std::any_cast<double>(&value)) return FormatNumber(*d, false, formatString);
    // Texts show no more digits than a double holds.
    if (auto* d = std::any_cast<long double>(&value))
        return FormatNumber(static_cast<double>(*d), false, formatString);
    Engine::Debug::LogError(std::string("Localisation: cannot format a value of type ") +
                            value.type().name());
    return {};
}

std::optional<std::string> FormatComposite(std::string_view format, const std::vector<std::any>& values,
                                           std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        // A closing brace met outside a placeholder must be doubled. In "{{0}}" both pairs
        // collapse and the result is the literal "{0}", with no value used.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("input string was not in a correct format: '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: index, optional ",alignment", optional ":format", then '}'.
        const size_t start = i;
        ++i;
        while (i < n && format[i] == ' ') ++i;
        int index = 0;
        bool digits = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + (format[i] - '0');
            // Checked after each digit, so the next multiplication starts from at most 1,000,000
            // and cannot overflow an int. The clamp on the alignment below works in the same way.
            if (index > kMaxIndex) return fail("placeholder index too large at " + std::to_string(start));
            digits = true;
            ++i;
        }
        if (!digits) return fail("input string was not in a correct format at " + std::to_string(start));
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = i < n && format[i] == '-';
            if (negative) ++i;
            bool any = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > kMaxAlignment) alignment = kMaxAlignment;
                any = true;
                ++i;
            }
            if (!any) return fail("input string was not in a correct format at " + std::to_string(start));
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            // The item format runs to the first '}', so it cannot contain braces, not even doubled
            // ones.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') return fail("input string was not in a correct format at " + std::to_string(start));
                itemFormat += format[i++];
            }
        }
        if (i >= n || format[i] != '}')
            return fail("input string was not in a correct format: unclosed '{' at " + std::to_string(start));
        ++i;
        // The index is compared only after the placeholder has been read to its end, so a
        // malformed one is reported as such even when its value is missing too.
        if (static_cast<size_t>(index) >= values.size())
            return fail("placeholder {" + std::to_string(index) + "} needs " + std::to_string(index + 1) +
                        " values, " + std::to_string(values.size()) + " given");
        std::string text = FormatValue(values[static_cast<size_t>(index)], itemFormat);
        // The sign only chooses the side: 42 under "{0,5}" gets three spaces in front, under
        // "{0,-5}" three behind. A text already as long as the width is never cut.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace Tavrick::Localisation
