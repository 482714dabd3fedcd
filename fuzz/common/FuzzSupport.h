#pragma once

// What every fuzz target shares: a quiet process, a scratch data folder, checks that stop the
// run (libFuzzer then keeps the input as a crash) when a property of a parser breaks.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace TavrickFuzz {

[[noreturn]] inline void Fail(const char* check, std::string_view detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%.*s\n", check, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

/// Stops the run when `cond` is false, printing the condition and `detail`.
#define FUZZ_CHECK(cond, detail)                                  \
    do {                                                          \
        if (!(cond)) ::TavrickFuzz::Fail(#cond, std::string_view(detail)); \
    } while (0)

/// The engine's console off: a log line per input would be most of the run's time.
inline void Quiet() { Engine::Debug::SetConsoleEnabled(false); }

/// This process's own data folder (in memory where the machine has /dev/shm), removed at exit.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::error_code ec;
        std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) base = tmp;
        std::string pattern = base + "/tavrick-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) Fail("mkdtemp", pattern);
        return pattern;
    }();
    // Registered after `dir` exists, so it runs before `dir` is destroyed.
    static const bool cleanup = (std::atexit([] { std::filesystem::remove_all(ScratchDir()); }), true);
    (void)cleanup;
    return dir;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("write", path);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace TavrickFuzz
