#include "engine/tween/TweenPlugin.h"

#include <array>
#include <new>
#include <vector>

namespace Engine::detail {

namespace {

// Blocks are kept by size in steps of 16 bytes; larger plugins go to the heap each time.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 16;
// At most this many dropped blocks of one size are kept: the peak of a burst is given back.
constexpr std::size_t kKeptPerClass = 256;

struct KeptBlocks {
    std::array<std::vector<void*>, kClasses> free;
};

// Never destroyed: tweens may still be dropped while the process exits.
KeptBlocks& Kept() {
    static KeptBlocks* kept = new KeptBlocks;
    return *kept;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* TweenPlugin::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > kClasses) return ::operator new(size);
    std::vector<void*>& blocks = Kept().free[c - 1];
    if (blocks.empty()) return ::operator new(c * kStep);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void TweenPlugin::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > kClasses) {
        ::operator delete(memory);
        return;
    }
    std::vector<void*>& blocks = Kept().free[c - 1];
    if (blocks.size() >= kKeptPerClass) {
        ::operator delete(memory);
        return;
    }
    // The list holds its room already once it has grown: no allocation while dropping.
    if (blocks.size() == blocks.capacity()) {
        try {
            blocks.reserve(kKeptPerClass);
        } catch (...) {
            ::operator delete(memory);
            return;
        }
    }
    blocks.push_back(memory);
}

}  // namespace Engine::detail
