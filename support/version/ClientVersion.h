#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Tavrick::Support {

/// An application version "major.minor[.build[.revision]]": two to four non-negative decimal
/// components. A component the text does not have counts as 0, so 1.2 == 1.2.0 == 1.2.0.0.
class ClientVersion {
public:
    /// The version the text names (blanks around it ignored), or nothing when it has too few or
    /// too many components, or a component that is not a decimal number within 32 bits.
    static std::optional<ClientVersion> Parse(std::string_view text);

    /// Negative, zero or positive as `a` is lower than, equal to or higher than `b`.
    static int Compare(const ClientVersion& a, const ClientVersion& b);

    bool operator<(const ClientVersion& other) const { return Compare(*this, other) < 0; }
    bool operator==(const ClientVersion& other) const { return Compare(*this, other) == 0; }

    /// major, minor, build, revision; -1 for the ones the text left out.
    const std::array<int, 4>& Components() const { return _components; }

private:
    std::array<int, 4> _components{-1, -1, -1, -1};
};

}  // namespace Tavrick::Support
