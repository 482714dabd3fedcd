/*
 * Reports the process's resident memory from the kernel's figures, unless a test has set a figure,
 * which then wins.
 */
#include "engine/core/Profiler.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Engine.h"

namespace Engine {

namespace {

std::optional<int64_t>& Override() {
    static std::optional<int64_t> bytes;
    // A static initialiser runs once, so the reset handler is registered a single time however
    // often this is called.
    static const bool hooked = [] {
        OnReset([] { bytes.reset(); });
        return true;
    }();
    (void)hooked;
    return bytes;
}

}  // namespace

int64_t Profiler::GetTotalReservedMemoryLong() {
    if (Override()) return *Override();
    // The second field of statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    // A missing or unreadable statm reports 0 bytes.
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

void Profiler::SetTotalReservedMemoryForTests(std::optional<int64_t> bytes) { Override() = bytes; }

}  // namespace Engine
