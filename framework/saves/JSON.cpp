/*
 * Writes JSON trees as compact text and converts text to and from URL escapes. `Write` walks a
 * tree recursively and passes strings and keys through `AppendEscaped`, which relies on
 * `Utf8Sequence` to replace broken bytes, so the strings it writes are valid UTF-8. The public
 * functions wrap this with optional error reporting, and parsing is handed to the engine. URL
 * escaping works byte by byte and knows nothing of JSON or UTF-8.
 */
#include "framework/saves/JSON.h"

#include <array>
#include <cstdio>

#include "engine/core/Json.h"

namespace Tavrick::Utils {

namespace {

// The characters JSON forbids unescaped inside a string. A slash and byte 0x7F are allowed and
// pass through.
bool NeedsJsonEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// The length of the valid UTF-8 sequence that starts at `i` (a byte of 0x80 or above), or 0
// with `end` set past its maximal invalid prefix: the bytes one U+FFFD stands for.
size_t Utf8Sequence(std::string_view text, size_t i, size_t& end) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    // Narrowed below for four lead bytes; later bytes of a sequence take the full 0x80 to 0xBF.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are left out and keep length
    // 0, like stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lo = 0xA0;       // no overlong forms
        else if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lo = 0x90;
        else if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    }
    end = i + 1;
    if (length == 0) return 0;
    // `end` stops on the first byte that does not fit, so that byte is examined afresh. E2 82 AC
    // returns 3; E2 82 41 returns 0 with `end` on 41, so two bytes become one U+FFFD and the "A"
    // survives.
    for (size_t k = 1; k < length; ++k, ++end) {
        if (end >= text.size()) return 0;
        const unsigned char c = byte(end);
        if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0;
    }
    return length;
}

// Appends the text with JSON escapes but no surrounding quotes. Valid multi-byte characters are
// copied as they are. For a"b the run "a" is appended at the quote, then \" is added, and the last
// line appends "b". `text` must not point into `out`, which may reallocate while growing.
void AppendEscaped(std::string& out, std::string_view text) {
    size_t run = 0;  // start of the current run of plain bytes, appended in one go
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t end = 0;
            if (size_t length = Utf8Sequence(text, i, end)) {
                i += length;
                continue;
            }
            out.append(text.data() + run, i - run);
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
            // Both the position and the run restart after the bad bytes, which keeps them out of
            // the next append.
            i = run = end;
            continue;
        }
        if (!NeedsJsonEscape(c)) {
            ++i;
            continue;
        }
        out.append(text.data() + run, i - run);
        run = ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
    }
    out.append(text.data() + run, text.size() - run);
}

// Appends the value without any spaces, members in the tree's own order. A null at any depth stops
// the walk with false, and `out` then keeps what was written before it.
bool Write(std::string& out, const Engine::Json::OrderedValue& v, std::string& error) {
    using T = Engine::Json::OrderedValue::value_t;
    switch (v.type()) {
        case T::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out += '"';
                AppendEscaped(out, it.key());
                out += "\":";
                if (!Write(out, it.value(), error)) return false;
            }
            out += '}';
            return true;
        }
        case T::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                first = false;
                if (!Write(out, e, error)) return false;
            }
            out += ']';
            return true;
        }
        case T::string:
            out += '"';
            AppendEscaped(out, v.get_ref<const std::string&>());
            out += '"';
            return true;
        case T::boolean:
            out += v.get<bool>() ? "true" : "false";
            return true;
        case T::number_integer:
            out += std::to_string(v.get<int64_t>());
            return true;
        // Kept apart from the signed case so that values above the int64 maximum, such as
        // 18446744073709551615, keep their digits.
        case T::number_unsigned:
            out += std::to_string(v.get<uint64_t>());
            return true;
        case T::number_float:
            // A tree writes infinities and NaN as null, which the reader refuses.
            out += Engine::Json::OrderedValue(Engine::Json::FiniteForJson(v.get<double>())).dump();
            return true;
        default:
            error = "JSON: a null value can't be written";
            return false;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tells which bytes `UrlEscape` writes as %xx. Letters, digits and ( ) * - . _ ~ stay as they are.
// Space also answers false, but `UrlEscape` turns it into a plus before asking.
bool NeedsEscape(unsigned char c) {
    if (c < 0x20 || c > 0x7E) return true;
    switch (c) {
        case 0x21:
        case 0x22:
        case 0x23:
        case 0x24:
        case 0x25:
        case 0x26:
        case 0x27:
        case 0x2B:
        case 0x2C:
        case 0x2F:
        case 0x3A:
        case 0x3B:
        case 0x3C:
        case 0x3D:
        case 0x3E:
        case 0x3F:
        case 0x40:
        case 0x5B:
        case 0x5C:
        case 0x5D:
        case 0x5E:
        case 0x60:
        case 0x7B:
        case 0x7C:
        case 0x7D:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<JSONNode> JSON::Parse(std::string_view text, std::string* error) {
    return Engine::Json::Parse(text, error);
}

// Returns nothing when the tree holds a null, with the reason in `error` if the caller gave one.
// With `addQuoteEscapes` the finished text is escaped once more, ready to stand inside another
// JSON string: {"a":1} becomes {\"a\":1}, without outer quotes.
std::optional<std::string> JSON::ConvertToJsonString(const Engine::Json::OrderedValue& data,
                                                     bool addQuoteEscapes, std::string* error) {
    std::string out;
    std::string why;
    if (!Write(out, data, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (!addQuoteEscapes) return out;
    std::string escaped;
    // An estimate that leaves an eighth extra for escapes; the string still grows if more are
    // needed.
    escaped.reserve(out.size() + out.size() / 8);
    AppendEscaped(escaped, out);
    return escaped;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

// Writes straight into `out`, so a failure leaves a partial value there: [1,null] leaves "[1,".
// The caller has to discard or cut back the text when this returns false.
bool AppendJsonValue(std::string& out, const Engine::Json::OrderedValue& value, std::string* error) {
    std::string why;
    if (Write(out, value, why)) return true;
    if (error) *error = why;
    return false;
}

// Form-style escaping with lower-case hex: "a b/é" in UTF-8 becomes "a+b%2f%c3%a9". A real plus
// becomes %2b, so `UrlUnescape` can tell it from a space.
std::string UrlEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Built once, on the first call, then read for each byte in place of the switch.
    static const auto kEscape = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[static_cast<size_t>(c)] = NeedsEscape(static_cast<unsigned char>(c));
        return table;
    }();
    // Sized for the worst case, three characters per byte, because the loop writes through a raw
    // pointer without checking the end; the unused tail is cut off afterwards.
    std::string out(text.size() * 3, '\0');
    char* o = out.data();
    for (unsigned char c : text) {
        if (c == ' ') {
            *o++ = '+';
        } else if (kEscape[c]) {
            *o++ = '%';
            *o++ = kHex[c >> 4];
            *o++ = kHex[c & 0xF];
        } else {
            *o++ = static_cast<char>(c);
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

// Reverses `UrlEscape` and accepts hex digits of either case. A percent sign without two hex
// digits after it is kept as text, so "100%" and "%zz" come back unchanged. Decoded bytes are not
// checked to be valid UTF-8.
std::string UrlUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Tavrick::Utils
