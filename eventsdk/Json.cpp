/*
 * Turns Value trees into JSON text and back. Writing appends to one string through the recursive
 * Write, which gives pure ASCII by escaping everything else; a failure can leave part of a value
 * behind, so SerializeTo cuts the string back. Reading goes through Reader, a recursive descent
 * parser over a view of the text; given no value to fill, the same code only checks. Both sides
 * count nesting against Json::kMaxDepth, which bounds the recursion. The writer replaces malformed
 * UTF-8, while the reader refuses it.
 */
#include "eventsdk/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace TavrickDL {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, uint32_t unit) {
    out += "\\u";
    out.push_back(kHex[(unit >> 12) & 0xF]);
    out.push_back(kHex[(unit >> 8) & 0xF]);
    out.push_back(kHex[(unit >> 4) & 0xF]);
    out.push_back(kHex[unit & 0xF]);
}

// Decodes one UTF-8 sequence at s[i] into `cp`; a malformed one gives false and U+FFFD over
// one byte.
bool DecodeUtf8(std::string_view s, size_t& i, uint32_t& cp) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = b(i);
    size_t need = 0;
    uint32_t min = 0;
    cp = 0xFFFD;
    // The lead byte gives the number of continuation bytes and the smallest code point that needs
    // them. 0xC0, 0xC1 and 0xF5 upward begin no valid sequence and end in the last branch, as does
    // a stray continuation byte. For C3 A9, need is 1 and cp starts at 3.
    if (c >= 0xC2 && c <= 0xDF) need = 1, cp = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) need = 2, cp = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) need = 3, cp = c & 0x07, min = 0x10000;
    else {
        ++i;
        return false;
    }
    for (size_t k = 1; k <= need; ++k) {
        // The bounds test comes first, so a sequence cut off by the end of the text is not read
        // past. Skipping one byte rather than the whole sequence lets the next call start at a
        // byte that may be valid by itself.
        if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) {
            ++i;
            cp = 0xFFFD;
            return false;
        }
        cp = cp << 6 | (b(i + k) & 0x3F);
    }
    // Refuses long forms (E0 80 80 would decode to 0, below the 0x800 that three bytes need),
    // values past the Unicode range and the surrogates, which UTF-8 may not hold.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        cp = 0xFFFD;
        return false;
    }
    i += need + 1;
    return true;
}

// Characters written as they are: printable ASCII but the quotation mark and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c <= 0x7E; ++c) t[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

void AppendString(std::string& out, std::string_view s) {
    out.push_back('"');
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        // Runs of printable ASCII go in one append; records are mostly such text.
        const char* run = p;
        while (run < end && kPlain[static_cast<uint8_t>(*run)]) ++run;
        if (run > p) {
            out.append(p, static_cast<size_t>(run - p));
            p = run;
            if (p >= end) break;
        }
        auto c = static_cast<uint8_t>(*p);
        if (c < 0x80) {
            ++p;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: AppendUnit(out, c);
            }
            continue;
        }
        size_t i = static_cast<size_t>(p - s.data());
        uint32_t cp;
        // The result is not needed: a malformed byte has already become U+FFFD and i has moved on
        // by at least one, so the loop ends for any bytes.
        DecodeUtf8(s, i, cp);
        p = s.data() + i;
        // A JSON escape holds 16 bits, so a code point above U+FFFF becomes a surrogate pair.
        // U+1F600 minus 0x10000 is 0xF600: the upper ten bits, 0x3D, give d83d and the lower ten,
        // 0x200, give de00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out.push_back('"');
}

template <class I>
void AppendInt(std::string& out, I v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// The round-trip text of the invariant culture: the shortest digits that read back as the
// same number, in plain notation unless the decimal exponent is below -4 (0.0001 stays plain,
// 0.00001 is "1E-05") or at least the larger of the digit count and the type's general
// precision (15 for a double, 7 for a float): "1E+15", "1E+07" for a float. Works in place: a
// record holds several numbers and temporary strings showed in its cost.
template <class F>
void AppendFormatted(std::string& out, F v) {
    constexpr size_t kGeneralPrecision = sizeof(F) == sizeof(float) ? 7 : 15;
    char buf[64];
    // Without a precision to_chars gives the shortest digits that read back the same; the
    // scientific form puts digits and exponent in fixed places, so 1234.5 arrives as 1.2345e+03
    // and yields digits 12345, n 5 and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* p = buf;
    const char* end = res.ptr;
    if (p < end && *p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[40];
    size_t n = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    bool negativeExponent = false;
    if (p < end) ++p;  // the 'e'
    if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
    while (n > 1 && digits[n - 1] == '0') --n;

    if (n == 1 && digits[0] == '0') {
        out.push_back('0');
        return;
    }
    // Taking the larger of the two keeps every digit of a long whole number in plain form:
    // 1234567890123456 has 16 digits and exponent 15, so it stays plain, while 1e15 with its
    // single digit becomes 1E+15.
    if (exponent < -4 || exponent >= static_cast<int>(std::max(n, kGeneralPrecision))) {
        out.push_back(digits[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(digits + 1, n - 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int a = std::abs(exponent);
        if (a < 10) out.push_back('0');
        AppendInt(out, a);
        return;
    }
    // Below one: 0.0012 has digits 12 and exponent -3, so two zeros follow the point.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, n);
    } else if (static_cast<size_t>(exponent) + 1 >= n) {
        out.append(digits, n);
        out.append(static_cast<size_t>(exponent) + 1 - n, '0');
    } else {
        size_t whole = static_cast<size_t>(exponent) + 1;
        out.append(digits, whole);
        out.push_back('.');
        out.append(digits + whole, n - whole);
    }
}

bool Write(const Value& value, std::string& out, int depth, std::string* error) {
    // The value itself counts, not just the containers around it: starting from depth 0, a number
    // inside kMaxDepth nested arrays still passes, and one array more fails. The check would also
    // stop a list that contained itself.
    if (depth > Json::kMaxDepth) {
        if (error) *error = "Nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels";
        return false;
    }
    const auto& s = value.storage();
    // The case numbers are the positions of the alternatives in Value's storage; they must follow
    // its order, since std::get throws when the named type is not the one held.
    switch (s.index()) {
        case 0: out += "null"; return true;
        case 1: out += std::get<bool>(s) ? "true" : "false"; return true;
        case 2: AppendInt(out, std::get<int32_t>(s)); return true;
        case 3: AppendInt(out, std::get<int64_t>(s)); return true;
        case 4: AppendInt(out, std::get<uint32_t>(s)); return true;
        case 5: AppendInt(out, std::get<uint64_t>(s)); return true;
        case 6: AppendInt(out, static_cast<unsigned>(std::get<uint8_t>(s))); return true;
        case 7: {
            float f = std::get<float>(s);
            // JSON has no text for infinity or NaN, so both become null.
            if (std::isfinite(f)) AppendFormatted(out, f);
            else out += "null";
            return true;
        }
        case 8: {
            double d = std::get<double>(s);
            if (std::isfinite(d)) AppendFormatted(out, d);
            else out += "null";
            return true;
        }
        case 9: AppendString(out, std::string_view(&std::get<char>(s), 1)); return true;
        case 10: AppendString(out, std::get<std::string>(s)); return true;
        case 11: {
            out.push_back('[');
            bool first = true;
            for (const Value& v : *std::get<ListPtr>(s)) {
                if (!first) out.push_back(',');
                first = false;
                if (!Write(v, out, depth + 1, error)) return false;
            }
            out.push_back(']');
            return true;
        }
        case 12: {
            out.push_back('{');
            bool first = true;
            for (const auto& [k, v] : *std::get<MapPtr>(s)) {
                if (!first) out.push_back(',');
                first = false;
                AppendString(out, k);
                out.push_back(':');
                if (!Write(v, out, depth + 1, error)) return false;
            }
            out.push_back('}');
            return true;
        }
    }
    return false;
}

// ---- reader -------------------------------------------------------------------------------

// A strict reader of JSON text (RFC 8259): numbers in the grammar's form only ("1.", ".5",
// "01", "+1" are refused), strings of valid UTF-8 without raw control characters, nothing after
// the document. With no value to fill it only checks the text, which is how stored records are
// vetted before they go out.
class Reader {
public:
    explicit Reader(std::string_view text) : s(text) {}

    // Trailing white space is allowed, anything else after the value is not. The value may already
    // be filled when this returns false, as for "1 2", so callers must go by the result.
    bool Document(Value* out) {
        if (!Parse(out, 0)) return false;
        Skip();
        return i == s.size();
    }

private:
    // Up to this many keys an object looks for a repeated key by walking its entries; past it,
    // through an index, so a document with many keys reads in linear time.
    static constexpr size_t kLinearKeys = 16;

    std::string_view s;
    size_t i = 0;

    bool More() const { return i < s.size(); }
    char Peek() const { return s[i]; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Skip() {
        while (More() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    bool Eat(char c) {
        Skip();
        if (More() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | cp >> 18));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    // Takes either letter case. On a bad digit the position has moved past it, so a caller that
    // wants to go on must put it back.
    bool Hex4(uint32_t& out) {
        if (i + 4 > s.size()) return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    /// The string at the position (its opening quotation mark); into `out` when given.
    bool String(std::string* out) {
        if (!More() || s[i] != '"') return false;
        ++i;
        while (More()) {
            // A run of plain characters in one step.
            size_t run = i;
            while (run < s.size()) {
                auto c = static_cast<uint8_t>(s[run]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++run;
            }
            if (out) out->append(s.data() + i, run - i);
            i = run;
            if (!More()) return false;
            auto c = static_cast<uint8_t>(s[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                size_t at = i;
                uint32_t cp;
                // Unlike AppendString, which replaces a malformed sequence, reading refuses it; a
                // good one is copied as its original bytes.
                if (!DecodeUtf8(s, i, cp)) return false;
                if (out) out->append(s.data() + at, i - at);
                continue;
            }
            ++i;  // the backslash
            if (!More()) return false;
            char e = s[i++];
            uint32_t u = 0;
            switch (e) {
                case '"': u = '"'; break;
                case '\\': u = '\\'; break;
                case '/': u = '/'; break;
                case 'b': u = '\b'; break;
                case 'f': u = '\f'; break;
                case 'n': u = '\n'; break;
                case 'r': u = '\r'; break;
                case 't': u = '\t'; break;
                case 'u': {
                    if (!Hex4(u)) return false;
                    // A high half joins the escape after it when that is a low half: d83d and de00
                    // give 0x10000 + (0x3D << 10) + 0x200, which is U+1F600. The i + 6 test makes
                    // sure a whole second escape fits.
                    if (u >= 0xD800 && u <= 0xDBFF && i + 6 <= s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                        size_t save = i;
                        i += 2;
                        uint32_t lo;
                        if (Hex4(lo) && lo >= 0xDC00 && lo <= 0xDFFF) u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                        else i = save;
                    }
                    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;  // a lone half of a pair
                    break;
                }
                default: return false;
            }
            if (out) AppendUtf8(*out, u);
        }
        return false;
    }
    /// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(Value* out) {
        // The grammar is walked by hand first because from_chars alone would accept forms JSON
        // refuses, such as "01", "1." and "inf".
        size_t start = i;
        if (More() && Peek() == '-') ++i;
        if (More() && Peek() == '0') {
            ++i;
        } else if (More() && IsDigit(Peek())) {
            while (More() && IsDigit(Peek())) ++i;
        } else {
            return false;
        }
        bool integral = true;
        if (More() && Peek() == '.') {
            ++i;
            if (!More() || !IsDigit(Peek())) return false;
            while (More() && IsDigit(Peek())) ++i;
            integral = false;
        }
        if (More() && (Peek() == 'e' || Peek() == 'E')) {
            ++i;
            if (More() && (Peek() == '+' || Peek() == '-')) ++i;
            if (!More() || !IsDigit(Peek())) return false;
            while (More() && IsDigit(Peek())) ++i;
            integral = false;
        }
        const char* first = s.data() + start;
        const char* last = s.data() + i;
        if (integral) {
            // Whole numbers stay exact as 64-bit integers; 9223372036854775808 is one too large,
            // fails here and goes on as a double.
            int64_t n;
            auto r = std::from_chars(first, last, n);
            if (r.ec == std::errc() && r.ptr == last) {
                if (out) *out = Value(static_cast<long long>(n));
                return true;
            }
        }
        // Beyond 64 bits, or not whole: a double; a number beyond the double range is refused.
        double d;
        auto r = std::from_chars(first, last, d);
        if (r.ec != std::errc() || r.ptr != last) return false;
        if (out) *out = Value(d);
        return true;
    }
    bool Literal(std::string_view word) {
        if (s.substr(i, word.size()) != word) return false;
        i += word.size();
        return true;
    }
    bool Object(Value* out, int depth) {
        ++i;  // '{'
        std::vector<ParamMap::Entry> entries;
        std::unordered_map<std::string, size_t> index;
        if (!Eat('}')) {
            do {
                Skip();
                std::string key;
                if (!String(out ? &key : nullptr) || !Eat(':')) return false;
                Value v;
                if (!Parse(out ? &v : nullptr, depth + 1)) return false;
                // In check-only mode nothing is collected; continue in a do-while goes to the
                // Eat(',') test, so the loop still advances. Repeated keys are accepted.
                if (!out) continue;
                // A repeated key keeps its first place and takes the last value.
                size_t at = entries.size();
                // With 16 entries in place the index is built from them once and then grows with
                // each new key. The position found is either that of an earlier entry or
                // entries.size(), which means a new one: {"a":1,"b":2,"a":3} becomes a 3, b 2.
                if (entries.size() < kLinearKeys) {
                    for (size_t k = 0; k < entries.size(); ++k)
                        if (entries[k].first == key) {
                            at = k;
                            break;
                        }
                } else {
                    if (index.empty())
                        for (size_t k = 0; k < entries.size(); ++k) index.emplace(entries[k].first, k);
                    at = index.try_emplace(key, entries.size()).first->second;
                }
                if (at < entries.size()) entries[at].second = std::move(v);
                else entries.emplace_back(std::move(key), std::move(v));
            } while (Eat(','));
            if (!Eat('}')) return false;
        }
        if (out) {
            auto map = std::make_shared<ParamMap>();
            map->reserve(entries.size());
            for (auto& [k, v] : entries) map->Append(k, std::move(v));
            *out = Value(map);
        }
        return true;
    }
    bool Array(Value* out, int depth) {
        ++i;  // '['
        auto list = out ? std::make_shared<ValueList>() : nullptr;
        if (!Eat(']')) {
            do {
                Value v;
                if (!Parse(out ? &v : nullptr, depth + 1)) return false;
                if (list) list->push_back(std::move(v));
            } while (Eat(','));
            if (!Eat(']')) return false;
        }
        if (out) *out = Value(list);
        return true;
    }
    bool Parse(Value* out, int depth) {
        // Object and Array pass depth + 1, so this bounds the recursion on deeply nested input.
        // Write uses the same limit, so what it writes from depth 0 is not refused here for its
        // depth.
        if (depth > Json::kMaxDepth) return false;
        Skip();
        if (!More()) return false;
        switch (Peek()) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(out ? &text : nullptr)) return false;
                if (out) *out = Value(std::move(text));
                return true;
            }
            case 't':
                if (!Literal("true")) return false;
                if (out) *out = Value(true);
                return true;
            case 'f':
                if (!Literal("false")) return false;
                if (out) *out = Value(false);
                return true;
            case 'n':
                if (!Literal("null")) return false;
                if (out) *out = Value();
                return true;
            // Every other byte goes to Number, which refuses what is not a minus sign or a digit;
            // that also catches the ']' after a trailing comma in an array.
            default: return Number(out);
        }
    }
};

}  // namespace

std::optional<std::string> Json::Serialize(const Value& value, std::string* error) {
    std::string out;
    if (!SerializeTo(value, out, error)) return std::nullopt;
    return out;
}

// The depth is the nesting the value will sit at inside text the caller has already begun, so that
// the limit can cover the whole document. Text before the mark is untouched whichever way it ends.
bool Json::SerializeTo(const Value& value, std::string& out, std::string* error, int depth) {
    size_t mark = out.size();
    if (Write(value, out, depth, error)) return true;
    out.resize(mark);
    return false;
}

// The qualified name reaches the helper above; unqualified, the call would find this member and
// recurse without end.
void Json::AppendString(std::string& out, std::string_view text) { TavrickDL::AppendString(out, text); }

void Json::AppendInt(std::string& out, int64_t v) { TavrickDL::AppendInt(out, v); }

void Json::AppendDouble(std::string& out, double v) {
    if (std::isfinite(v)) AppendFormatted(out, v);
    else out += "null";
}

std::optional<Value> Json::Deserialize(std::string_view text) {
    Value v;
    if (!Reader(text).Document(&v)) return std::nullopt;
    return v;
}

// Same walk as Deserialize with no values built, so both accept the same texts.
bool Json::IsValid(std::string_view text) { return Reader(text).Document(nullptr); }

std::string Json::FormatDouble(double v) {
    std::string out;
    AppendFormatted(out, v);
    return out;
}

// Kept apart from FormatDouble because widening changes the shortest digits: 0.1f gives 0.1 here,
// but 0.10000000149011612 as a double.
std::string Json::FormatFloat(float v) {
    std::string out;
    AppendFormatted(out, v);
    return out;
}

}  // namespace TavrickDL
