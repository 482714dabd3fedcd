#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Record.h"

namespace Tavrick::Utils {

/// A node of the JSON document reader: objects, arrays, strings, numbers, booleans, null.
using JSONNode = Engine::Json::Value;

/// The system's own JSON writer for save dictionaries, and the reader beside it.
class JSON {
public:
    /// The reader: the root node of `text`, or nothing when it does not parse (the reason in
    /// `error`). Never throws.
    static std::optional<JSONNode> Parse(std::string_view text, std::string* error = nullptr);

    /// Writes a save dictionary (an object of strings, booleans, numbers, lists and nested
    /// objects) compactly, members in their order. Texts are escaped as JSON requires, and a
    /// byte sequence that is not valid UTF-8 is written as U+FFFD (one per maximal invalid
    /// subsequence), so the reader accepts the document whatever bytes a text holds. With `addQuoteEscapes` the whole result is
    /// escaped again so it can sit inside another JSON string. A null anywhere makes the
    /// conversion fail: nothing comes back and the reason is in `error`.
    static std::optional<std::string> ConvertToJsonString(const Engine::Json::OrderedValue& data,
                                                          bool addQuoteEscapes, std::string* error = nullptr);
};

/// Appends `text` as a JSON string (quotes included, contents escaped, invalid UTF-8 replaced).
void AppendJsonString(std::string& out, std::string_view text);
/// Appends a save value as `JSON::ConvertToJsonString` writes it; false (the reason in `error`)
/// on a null, with `out` partly written.
bool AppendJsonValue(std::string& out, const Engine::Json::OrderedValue& value, std::string* error);

/// URL escaping of the save document: UTF-8 bytes, a space as "+", the reserved and
/// non-printable bytes as "%" and two lower-case hexadecimal digits.
std::string UrlEscape(std::string_view text);
/// The reverse: "+" to a space, "%" with two hexadecimal digits to that byte. A "%" without
/// two digits after it stays as it is.
std::string UrlUnescape(std::string_view text);

}  // namespace Tavrick::Utils
