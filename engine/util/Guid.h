#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier; new ones are random (version 4) from the secure generator.
class Guid {
public:
    Guid() = default;
    static Guid NewGuid();
    /// Parses the 36-character hyphenated form (either case).
    static std::optional<Guid> TryParse(std::string_view text);

    /// The 36-character hyphenated form in lower case: "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    bool IsEmpty() const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace Engine
