/*
 * Reads dotted version texts into four integers and orders them number by number, so that 1.10
 * ranks above 1.9, which a text comparison would reverse. Parse accepts a text whole or not at
 * all, and marks components left out with -1. Compare reads that mark as 0, and both operators go
 * through it.
 */
#include "support/version/ClientVersion.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Tavrick::Support {

std::optional<ClientVersion> ClientVersion::Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    ClientVersion version;
    size_t count = 0;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // Checked before the store, so a fifth component never writes past the array. The empty
        // part rejects "1..2", ".1" and "1.".
        if (count == version._components.size() || part.empty()) return std::nullopt;
        // Digits only: no sign, no blanks inside, nothing after the number.
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Only digits get this far, so what fails here is a number too large for int, such as
        // 2147483648.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        version._components[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

int ClientVersion::Compare(const ClientVersion& a, const ClientVersion& b) {
    // A component left out is 0: a store that writes "1.0" for "1.0.0" must not hold the start.
    for (size_t i = 0; i < a._components.size(); ++i) {
        const int x = std::max(a._components[i], 0), y = std::max(b._components[i], 0);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace Tavrick::Support
