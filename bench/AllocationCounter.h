#pragma once

// Counts every heap allocation of the process, for benchmarks that must not allocate in a
// steady frame. Include from exactly one file of a program (each benchmark program is one file):
// it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace Tavrick::Bench {
inline std::atomic<long> g_allocations{0};
/// Allocations so far.
inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace Tavrick::Bench

// The replacements pair malloc with free themselves; g++ cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    Tavrick::Bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
