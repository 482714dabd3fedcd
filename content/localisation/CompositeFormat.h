#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrick::Localisation {

/// Fills the numbered placeholders of a translated text, as composite formatting does:
/// "{0}" takes the first value, "{1,-6}" the second left-aligned in six places, "{0:0.00}" the
/// first with two decimals; "{{" and "}}" stand for single braces. Values are texts, numbers
/// and flags (in the invariant culture: "." before decimals, "," between thousands).
///
/// Never throws: a text that names a value the list lacks, or whose braces do not pair, comes
/// back empty with the reason in `error`, and the caller keeps the unfilled text.
std::optional<std::string> FormatComposite(std::string_view format, const std::vector<std::any>& values,
                                           std::string* error = nullptr);

/// One value as composite formatting writes it with `formatString` ("" for the default form).
std::string FormatValue(const std::any& value, std::string_view formatString);

}  // namespace Tavrick::Localisation
