#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// MD5 digests. Not for secrets: only where a peer expects this checksum.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    /// The digest of the bytes of `data`.
    static Digest Compute(std::string_view data);
    /// Two hexadecimal digits per byte, lower case unless asked otherwise.
    static std::string ToHex(const Digest& digest, bool upperCase = false);
    /// Shorthand for ToHex(Compute(data), upperCase).
    static std::string HexOf(std::string_view data, bool upperCase = false) { return ToHex(Compute(data), upperCase); }
};

}  // namespace Engine
