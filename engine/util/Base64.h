#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    /// The decoded bytes; nothing for text that is not padded Base64 (white space is not
    /// accepted either).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Engine
