#pragma once

// Conversions of records (engine/core/Record.h) to and from JSON, and the JSON tree itself.
//
// `Json::ToJson(record, indented)` writes the members in declared order;
// `Json::FromJsonOverwrite(text, record)`: members present overwrite their fields, absent ones
// keep them (inside nested records too), unknown members are ignored, lists and maps are
// replaced whole, names match exactly (leading underscores included). Text that does not parse,
// nests deeper than `kMaxDepth`, or holds a member of the wrong type or a number its field cannot
// hold, leaves the record untouched and reports failure. Enumerations travel as numbers.
//
// This pulls in the whole JSON library: include it in .cpp files that convert, not in headers
// that only declare records or name JSON types (Record.h is enough there).

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"

/// Defines the JSON entry points that TAVRICK_ASSET_RECORD declares in `Class`; write it once,
/// in the class's .cpp.
#define TAVRICK_ASSET_RECORD_JSON(Class)                                                     \
    ::Engine::Json::OrderedValue Class::ToJsonValue() const {                                \
        return ::Engine::Json::ToValue(*this);                                               \
    }                                                                                        \
    bool Class::OverwriteFromJsonValue(const ::Engine::Json::Value& j, std::string* error) { \
        return ::Engine::Json::Overwrite(j, *this, error);                                   \
    }

namespace Engine::Json {

/// Deepest nesting of arrays and objects that the readers accept. Stored and outside JSON is
/// refused beyond it as corrupt: copying and writing a tree recurse once per level, so a
/// hostile document could otherwise exhaust the stack. Our own documents nest a few levels.
inline constexpr int kMaxDepth = 64;

/// Parses JSON text; nothing on malformed text or nesting deeper than `kMaxDepth` (never throws).
/// Every reader of stored or outside JSON goes through here or `ParseOrdered`.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
/// Compact or indented (two spaces) text of a tree.
std::string Dump(const Value& v, bool indented = false);
std::string Dump(const OrderedValue& v, bool indented = false);

template <class T, class = void>
struct IsRecord : std::false_type {};
struct NullVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<NullVisitor&>()))>>
    : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

/// JSON has no form for infinities and NaN (a tree writes them as null, which no number field
/// reads back): they travel as the largest finite value of their sign, and NaN as 0.
template <class F>
F FiniteForJson(F v) {
    if (std::isnan(v)) return F(0);
    if (std::isinf(v)) return v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    return v;
}

/// Float text as the shortest form that reads back the same float ("0.1", not 0.100000001).
inline double ShortestDouble(float f) {
    f = FiniteForJson(f);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// ---- writing ---------------------------------------------------------------------------------

template <class T>
OrderedValue ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FiniteForJson(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return OrderedValue{{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return OrderedValue{{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}, {"z", ShortestDouble(v.z)}};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return OrderedValue{{"x", ShortestDouble(v.x)},
                            {"y", ShortestDouble(v.y)},
                            {"z", ShortestDouble(v.z)},
                            {"w", ShortestDouble(v.w)}};
    } else if constexpr (std::is_same_v<T, Color>) {
        return OrderedValue{{"r", ShortestDouble(v.r)},
                            {"g", ShortestDouble(v.g)},
                            {"b", ShortestDouble(v.b)},
                            {"a", ShortestDouble(v.a)}};
    } else if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, OrderedValue>) {
        return OrderedValue(v);
    } else if constexpr (IsVector<T>::value) {
        OrderedValue arr = OrderedValue::array();
        for (const auto& e : v) arr.push_back(ToValue(e));
        return arr;
    } else if constexpr (IsOptional<T>::value) {
        if (!v) return nullptr;
        return ToValue(*v);
    } else if constexpr (IsStringMap<T>::value) {
        OrderedValue obj = OrderedValue::object();
        for (const auto& [k, e] : v) obj[k] = ToValue(e);
        return obj;
    } else if constexpr (IsRecord<T>::value) {
        OrderedValue obj = OrderedValue::object();
        v.VisitFields([&obj](const char* name, const auto& field) { obj[name] = ToValue(field); });
        return obj;
    } else {
        static_assert(sizeof(T) == 0, "type cannot travel as JSON");
    }
}

/// The record as JSON text, members in declared order.
template <class T>
std::string ToJson(const T& record, bool indented = false) {
    return Dump(ToValue(record), indented);
}

// ---- reading ---------------------------------------------------------------------------------

/// Whether `j` can overwrite a value of type T (recursively), without touching anything.
template <class T, class J>
bool Check(const J& j, std::string& error, const std::string& path);

/// The member `name` of object `obj`, or null. Ordered trees are searched from `cursor` first:
/// records are mostly written in declared order, so each field is found at the next slot.
template <class J>
const J* FindMember(const J& obj, const char* name, size_t& cursor) {
    if constexpr (std::is_same_v<J, OrderedValue>) {
        const auto* members = obj.template get_ptr<const typename J::object_t*>();
        if (!members) return nullptr;
        size_t n = members->size();
        for (size_t k = 0; k < n; ++k) {
            size_t i = (cursor + k) % n;
            const auto& entry = *(members->begin() + static_cast<std::ptrdiff_t>(i));
            if (entry.first == name) {
                cursor = i + 1;
                return &entry.second;
            }
        }
        return nullptr;
    } else {
        auto it = obj.find(name);
        return it == obj.end() ? nullptr : &*it;
    }
}

inline bool Fail(std::string& error, const std::string& path, const char* expected) {
    // The path holds map keys from the input: it goes into log lines, so it is cut short.
    error = "member '" + LogExcerpt(path) + "' is not " + expected;
    return false;
}
inline constexpr const char* kOutOfRange = "within its field's range";

/// Whether a number converts to the integer type I exactly: whole and within I's range. Only
/// such values are converted, since a conversion out of range is undefined.
template <class I, class J>
bool FitsInteger(const J& j) {
    if (j.is_number_unsigned()) return std::in_range<I>(j.template get<uint64_t>());
    if (j.is_number_integer()) return std::in_range<I>(j.template get<int64_t>());
    const double d = j.template get<double>();
    // [-2^digits, 2^digits) for signed types, [0, 2^digits) for unsigned: both ends exact.
    const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);
    const double lower = std::is_signed_v<I> ? -upper : 0.0;
    return d >= lower && d < upper;
}

/// Whether a number reads as a finite float. A double at or past FLT_MAX plus half a step of
/// the float's last place rounds to infinity.
template <class J>
bool FitsFloat(const J& j) {
    if (!j.is_number_float()) return true;  // every 64-bit integer is within the float range
    constexpr double kLimit = 0x1.fffffep127 + 0x1p103;
    return std::fabs(j.template get<double>()) < kLimit;
}

/// Whether each member of object `j` that names a field of `record` can overwrite that field.
template <class T, class J>
bool CheckRecordMembers(const J& j, const T& record, std::string& error, const std::string& path) {
    bool ok = true;
    size_t cursor = 0;
    record.VisitFields([&](const char* name, const auto& field) {
        if (!ok) return;
        const J* member = FindMember(j, name, cursor);
        if (!member) return;
        using F = std::remove_cvref_t<decltype(field)>;
        ok = Check<F>(*member, error, path.empty() ? std::string(name) : path + "." + name);
    });
    return ok;
}

template <class T, class J>
bool Check(const J& j, std::string& error, const std::string& path) {
    if (j.is_null()) {
        // Null clears texts, lists, optionals and nested records; numbers and flags need a value.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return Fail(error, path, "a value");
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean() || Fail(error, path, "a boolean");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        bool whole = j.is_number_integer();
        if (j.is_number_float()) {
            double d = j.template get<double>();
            whole = std::isfinite(d) && std::floor(d) == d;
        }
        if (!whole) return Fail(error, path, "an integer");
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                              std::type_identity<T>>::type;
        return FitsInteger<I>(j) || Fail(error, path, kOutOfRange);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return Fail(error, path, "a number");
        return !std::is_same_v<T, float> || FitsFloat(j) || Fail(error, path, kOutOfRange);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string() || Fail(error, path, "a string");
    } else if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, OrderedValue>) {
        return true;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>) {
        if (!j.is_object()) return Fail(error, path, "an object");
        for (auto& [k, e] : j.items()) {
            if (!e.is_number()) return Fail(error, path + "." + k, "a number");
            if (!FitsFloat(e)) return Fail(error, path + "." + k, kOutOfRange);
        }
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Fail(error, path, "an array");
        for (size_t i = 0; i < j.size(); ++i)
            if (!Check<typename T::value_type>(j[i], error, path + "[" + std::to_string(i) + "]")) return false;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return Check<typename T::value_type>(j, error, path);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Fail(error, path, "an object");
        for (auto& [k, e] : j.items())
            if (!Check<typename T::mapped_type>(e, error, path + "." + k)) return false;
        return true;
    } else if constexpr (IsRecord<T>::value) {
        if (!j.is_object()) return Fail(error, path, "an object");
        return CheckRecordMembers(j, T{}, error, path);
    } else {
        static_assert(sizeof(T) == 0, "type cannot travel as JSON");
    }
}

/// Writes a checked value into `out`.
template <class T, class J>
void Apply(const J& j, T& out);

template <class T, class J>
void ApplyRecordMembers(const J& j, T& out) {
    size_t cursor = 0;
    out.VisitFields([&](const char* name, auto& field) {
        if (const J* member = FindMember(j, name, cursor)) Apply(*member, field);
    });
}

template <class T, class J>
void Apply(const J& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = j.template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(j.is_number_float() ? static_cast<std::underlying_type_t<T>>(j.template get<double>())
                                                 : j.template get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        out = j.is_number_float() ? static_cast<T>(j.template get<double>()) : j.template get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        out = j.template get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = j.is_null() ? std::string() : j.template get<std::string>();
    } else if constexpr (std::is_same_v<T, J>) {
        out = j;
    } else if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, OrderedValue>) {
        out = T(j);  // converts between the ordered and unordered trees
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>) {
        if (j.is_null()) {
            out = T{};
            return;
        }
        auto num = [&](const char* k, float& f) {
            auto it = j.find(k);
            if (it != j.end()) f = it->template get<float>();
        };
        if constexpr (std::is_same_v<T, Color>) {
            num("r", out.r), num("g", out.g), num("b", out.b), num("a", out.a);
        } else {
            num("x", out.x), num("y", out.y);
            if constexpr (!std::is_same_v<T, Vector2>) num("z", out.z);
            if constexpr (std::is_same_v<T, Quaternion>) num("w", out.w);
        }
    } else if constexpr (IsVector<T>::value) {
        T fresh;
        if (!j.is_null()) {
            fresh.reserve(j.size());
            for (const auto& e : j) {
                typename T::value_type item{};
                Apply(e, item);
                fresh.push_back(std::move(item));
            }
        }
        out = std::move(fresh);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else if (out) {
            Apply(j, *out);  // a record inside keeps the members the JSON leaves out
        } else {
            typename T::value_type item{};
            Apply(j, item);
            out = std::move(item);
        }
    } else if constexpr (IsStringMap<T>::value) {
        T fresh;
        if (!j.is_null())
            for (auto& [k, e] : j.items()) Apply(e, fresh[k]);
        out = std::move(fresh);
    } else if constexpr (IsRecord<T>::value) {
        // Members the JSON leaves out keep their values at every depth, as at the top: a remote
        // overlay naming one field of a nested record changes that field alone. Null resets.
        if (j.is_null())
            out = T{};
        else
            ApplyRecordMembers(j, out);
    }
}

/// Overwrites the record's fields from a parsed JSON object (see the top of this file).
template <class T, class J = Value>
[[nodiscard]] bool Overwrite(const J& j, T& record, std::string* error = nullptr) {
    std::string local;
    std::string& err = error ? *error : local;
    if (!j.is_object()) {
        err = "JSON is not an object";
        return false;
    }
    if (!CheckRecordMembers(j, record, err, "")) return false;
    ApplyRecordMembers(j, record);
    return true;
}

/// Parses JSON text into an ordered tree (the fast form for overwriting records); the same rules
/// as `Parse`.
std::optional<OrderedValue> ParseOrdered(std::string_view text, std::string* error = nullptr);

/// Overwrites the record's fields from JSON text; on malformed text or a wrong-typed member it
/// leaves the record untouched and returns false.
template <class T>
[[nodiscard]] bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    auto parsed = ParseOrdered(text, error);
    if (!parsed) return false;
    return Overwrite(*parsed, record, error);
}

/// A fresh record of T from JSON text (defaults where the text is silent); nothing on failure.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T record{};
    if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
    return record;
}

/// One field by its declared name, as JSON; nothing when no field has that name.
template <class T>
std::optional<OrderedValue> GetField(const T& record, std::string_view fieldName) {
    std::optional<OrderedValue> out;
    record.VisitFields([&](const char* name, const auto& field) {
        if (!out && fieldName == name) out = ToValue(field);
    });
    return out;
}

/// Sets one field by its declared name; false when no field has that name or the value does not fit.
template <class T>
bool SetField(T& record, std::string_view fieldName, const Value& value, std::string* error = nullptr) {
    bool found = false, ok = false;
    std::string local;
    std::string& err = error ? *error : local;
    record.VisitFields([&](const char* name, auto& field) {
        if (found || fieldName != name) return;
        found = true;
        using F = std::remove_cvref_t<decltype(field)>;
        if (Check<F>(value, err, name)) {
            Apply(value, field);
            ok = true;
        }
    });
    if (!found) err = "no field named '" + std::string(fieldName) + "'";
    return ok;
}

/// The declared field names in order.
template <class T>
std::vector<std::string> FieldNames(const T& record) {
    std::vector<std::string> names;
    record.VisitFields([&](const char* name, const auto&) { names.emplace_back(name); });
    return names;
}

/// The conversions of T by type (declared in Record.h for holders that only name records).
template <class T>
struct RecordCodec {
    static std::string ToJson(const T& record, bool indented = false) {
        return Json::ToJson(record, indented);
    }
    [[nodiscard]] static bool FromJsonOverwrite(std::string_view text, T& record,
                                                std::string* error = nullptr) {
        return Json::FromJsonOverwrite(text, record, error);
    }
};

}  // namespace Engine::Json
