#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

/// One value as composite formatting writes it with `formatString` ("" for the default form):
/// texts, flags, characters, every integral and floating type. Any other type is logged and
/// written as "".
std::string FormatValue(const std::any& value, std::string_view formatString);

/// A value ready for the list of values: an enumeration travels as its number, as composite
/// formatting writes it with a numeric format (an enumeration inside `std::any` has lost its kind).
template <class T>
std::any FormatArgument(T value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}

/// The list of values for `FormatComposite`, enumerations as their numbers.
template <class... T>
std::vector<std::any> FormatArguments(T... values) {
    return {FormatArgument(values)...};
}

}  // namespace Tavrick::Localisation
