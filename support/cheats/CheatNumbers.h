#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavrick::Cheats {

/// The number texts of the cheat fields, in the device's number format (headless: a point
/// for decimals, no group separators).

/// A whole number in 32 bits: blanks around it and a leading sign allowed; anything else,
/// including a value out of range, is no number.
std::optional<int> ParseInt32(std::string_view text);
/// A finite decimal number, optionally with an exponent: blanks around it and a leading sign
/// allowed.
std::optional<float> ParseFloat(std::string_view text);
/// Two decimals ("0.10").
std::string FormatF2(float value);

}  // namespace Tavrick::Cheats
