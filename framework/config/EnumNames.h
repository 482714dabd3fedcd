#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tavrick {

/// One member of an enumeration with the name it travels under outside the program's memory.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// Member names of an enumeration. Specialise it next to the enumeration:
///
///     template <> struct EnumTraits<CURRENCY> {
///         static constexpr std::string_view name = "CURRENCY";
///         static constexpr EnumMember<CURRENCY> members[] = {{CURRENCY::Noads, "Noads"}, ...};
///     };
///
/// `name` is the enumeration's simple name, as log lines print it.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::name } -> std::convertible_to<std::string_view>;
    std::size(EnumTraits<E>::members);
};

namespace detail {
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}
}  // namespace detail

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::name;
}

template <NamedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return EnumTraits<E>::members;
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    for (const auto& m : EnumTraits<E>::members)
        if (m.value == value) return true;
    return false;
}

/// The member's name. A value that names no member (a game value cast from a number) travels
/// as its decimal number, so writing it out and reading it back keeps it.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& m : EnumTraits<E>::members)
        if (m.value == value) return std::string(m.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The member with exactly this name (or, with `ignoreCase`, this name in any ASCII letter
/// case). Numbers and anything else that is not a member name give no value.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    for (const auto& m : EnumTraits<E>::members)
        if (ignoreCase ? detail::EqualsIgnoreCase(m.name, name) : m.name == name) return m.value;
    return std::nullopt;
}

}  // namespace Tavrick
