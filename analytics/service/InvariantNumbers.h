#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Record.h"

namespace Tavrick::Analytics {

/// Numbers as analytics texts carry them: invariant decimal text ("1.99", never the device's
/// "1,99"), whatever the device's number format.
class InvariantNumbers {
public:
    /// The shortest text that reads back as the same double ("0.0123", "2", "1e-07").
    static std::string DecimalText(double value);
    /// The whole text (blanks around it allowed) as a double; nothing when it is not one.
    static std::optional<double> ParseDecimal(std::string_view text);
    /// The whole text as a 32-bit integer (sign allowed, blanks around it allowed).
    static std::optional<int> ParseInt32(std::string_view text);
    /// value × 100 rounded up, computed from the decimal digits themselves so "1.99" gives 199
    /// exactly; nothing when the text is not a plain decimal or the result leaves 32 bits.
    static std::optional<int> HundredthsRoundedUp(std::string_view text);
    /// A parameter value as text: texts as they are, numbers as invariant decimal text, flags
    /// as "true" / "false", null as "", anything else as its JSON.
    static std::string ParameterText(const Engine::Json::OrderedValue& value);
};

}  // namespace Tavrick::Analytics
