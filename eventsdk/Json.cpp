#include "eventsdk/Json.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// Decodes one UTF-8 sequence at s[i]; a malformed one counts as U+FFFD over one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = b(i);
    size_t need = 0;
    uint32_t cp = 0, min = 0;
    if (c >= 0xC2 && c <= 0xDF) need = 1, cp = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) need = 2, cp = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) need = 3, cp = c & 0x07, min = 0x10000;
    else {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = cp << 6 | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += need + 1;
    return cp;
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
        uint32_t cp = NextCodePoint(s, i);
        p = s.data() + i;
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

// Lays out the shortest digits as the invariant culture's round-trip text does: plain
// notation for decimal exponents from -5 to 14, else "d.dddE+XX". Works in place: a record
// holds several numbers and temporary strings showed in its cost.
template <class F>
void AppendFormatted(std::string& out, F v) {
    char buf[64];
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
    if (exponent >= 15 || exponent < -5) {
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
    if (depth > Json::kMaxDepth) {
        if (error) *error = "Nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels";
        return false;
    }
    const auto& s = value.storage();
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

struct Reader {
    std::string_view s;
    size_t i = 0;

    void Skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    bool Eat(char c) {
        Skip();
        if (i < s.size() && s[i] == c) {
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
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        while (i < s.size()) {
            char c = s[i++];
            if (c == '"') return true;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (i >= s.size()) return false;
            char e = s[i++];
            switch (e) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    uint32_t u;
                    if (!Hex4(u)) return false;
                    if (u >= 0xD800 && u <= 0xDBFF && i + 6 <= s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                        size_t save = i;
                        i += 2;
                        uint32_t lo;
                        if (Hex4(lo) && lo >= 0xDC00 && lo <= 0xDFFF) u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                        else i = save;
                    }
                    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
                    AppendUtf8(out, u);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    bool Parse(Value& out, int depth) {
        if (depth > Json::kMaxDepth) return false;
        Skip();
        if (i >= s.size()) return false;
        char c = s[i];
        if (c == '{') {
            ++i;
            auto map = std::make_shared<ParamMap>();
            if (!Eat('}')) {
                do {
                    std::string key;
                    Skip();
                    if (!String(key) || !Eat(':')) return false;
                    Value v;
                    if (!Parse(v, depth + 1)) return false;
                    map->Set(key, std::move(v));
                } while (Eat(','));
                if (!Eat('}')) return false;
            }
            out = Value(map);
            return true;
        }
        if (c == '[') {
            ++i;
            auto list = std::make_shared<ValueList>();
            if (!Eat(']')) {
                do {
                    Value v;
                    if (!Parse(v, depth + 1)) return false;
                    list->push_back(std::move(v));
                } while (Eat(','));
                if (!Eat(']')) return false;
            }
            out = Value(list);
            return true;
        }
        if (c == '"') {
            std::string str;
            if (!String(str)) return false;
            out = Value(std::move(str));
            return true;
        }
        for (auto [word, v] : {std::pair<std::string_view, Value>{"true", true}, {"false", false}, {"null", nullptr}})
            if (s.substr(i, word.size()) == word) {
                i += word.size();
                out = v;
                return true;
            }
        size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        bool integral = true;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                                s[i] == 'E' || s[i] == '+' || s[i] == '-')) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) integral = false;
            ++i;
        }
        std::string_view num = s.substr(start, i - start);
        if (num.empty() || num == "-") return false;
        if (integral) {
            int64_t n;
            auto r = std::from_chars(num.data(), num.data() + num.size(), n);
            if (r.ec == std::errc() && r.ptr == num.data() + num.size()) {
                out = Value(static_cast<long long>(n));
                return true;
            }
        }
        double d;
        auto r = std::from_chars(num.data(), num.data() + num.size(), d);
        if (r.ec != std::errc() || r.ptr != num.data() + num.size()) return false;
        out = Value(d);
        return true;
    }
};

}  // namespace

std::optional<std::string> Json::Serialize(const Value& value, std::string* error) {
    std::string out;
    if (!SerializeTo(value, out, error)) return std::nullopt;
    return out;
}

bool Json::SerializeTo(const Value& value, std::string& out, std::string* error, int depth) {
    size_t mark = out.size();
    if (Write(value, out, depth, error)) return true;
    out.resize(mark);
    return false;
}

void Json::AppendString(std::string& out, std::string_view text) { TavrickDL::AppendString(out, text); }

void Json::AppendInt(std::string& out, int64_t v) { TavrickDL::AppendInt(out, v); }

void Json::AppendDouble(std::string& out, double v) {
    if (std::isfinite(v)) AppendFormatted(out, v);
    else out += "null";
}

std::optional<Value> Json::Deserialize(std::string_view text) {
    Reader r{text};
    Value v;
    if (!r.Parse(v, 0)) return std::nullopt;
    r.Skip();
    if (r.i != text.size()) return std::nullopt;
    return v;
}

std::string Json::FormatDouble(double v) {
    std::string out;
    AppendFormatted(out, v);
    return out;
}

std::string Json::FormatFloat(float v) {
    std::string out;
    AppendFormatted(out, v);
    return out;
}

}  // namespace TavrickDL
