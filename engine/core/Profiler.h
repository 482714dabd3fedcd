#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

/// Memory figures of the running process.
class Profiler {
public:
    /// Bytes the process holds from the system (its resident set headless), or the figure a
    /// test set.
    static int64_t GetTotalReservedMemoryLong();
    /// Replaces the measured figure until reset (no value: measure again).
    static void SetTotalReservedMemoryForTests(std::optional<int64_t> bytes);
};

}  // namespace Engine
