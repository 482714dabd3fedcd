#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Cryptographically strong random bytes from the system's generator.
class SecureRandom {
public:
    /// Fills `out`; false (and a logged error) when the generator fails, `out` then zeroed.
    [[nodiscard]] static bool Fill(std::span<uint8_t> out);
    /// `count` random bytes; empty when the generator fails.
    static std::vector<uint8_t> Bytes(size_t count);
};

}  // namespace Engine
