#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eventsdk/Value.h"

namespace TavrickDL {

/// The SDK's own compact JSON: no white space, members in insertion order, every character
/// outside printable ASCII escaped per UTF-16 code unit, floating values in their shortest
/// round-trip text, NaN and infinities as null (JSON has no such numbers).
class Json {
public:
    /// The text of `value`; nothing, with the reason in `error`, when the value nests deeper
    /// than `kMaxDepth` (as a map that contains itself does).
    static std::optional<std::string> Serialize(const Value& value, std::string* error = nullptr);
    /// Appends the text of `value` to `out`; false (and `out` unchanged) on failure. A value
    /// written inside a document its caller lays out stands `depth` levels deep, which counts
    /// against `kMaxDepth`.
    static bool SerializeTo(const Value& value, std::string& out, std::string* error = nullptr, int depth = 0);

    /// Pieces for writers that lay out an object themselves, in the texts `Serialize` gives.
    static void AppendString(std::string& out, std::string_view text);
    static void AppendInt(std::string& out, int64_t v);
    /// Non-finite values as null.
    static void AppendDouble(std::string& out, double v);

    /// Reads a JSON document: objects become maps (a repeated key keeps its first place and
    /// its last value), arrays lists, whole numbers 64-bit integers and other numbers doubles.
    /// Text that is not strict JSON (RFC 8259), or nests deeper than `kMaxDepth`, gives nothing.
    /// Linear in the size of the text.
    static std::optional<Value> Deserialize(std::string_view text);
    /// Whether `Deserialize` would read the text, without building anything.
    static bool IsValid(std::string_view text);

    /// The shortest text that reads back as the same number, in the invariant culture's
    /// round-trip form: plain from 0.0001 up to the type's round-trip precision, else
    /// E-notation ("0.1", "0.0001", "1E-05", "1E+17", a float's "1E+09", "-0").
    static std::string FormatDouble(double v);
    static std::string FormatFloat(float v);

    static constexpr int kMaxDepth = 100;
};

}  // namespace TavrickDL
