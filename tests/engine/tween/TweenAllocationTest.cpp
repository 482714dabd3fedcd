/*
 * Checks that a steady tween update pass makes no heap allocation. The replaced global operators
 * feed one counter from the throwing forms of new; the test starts ten thousand mixed tweens, runs
 * one warm-up pass, then compares the counter before and after sixty more. The operators are
 * global, so they serve the whole program this is linked into, and a second set elsewhere would
 * clash.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

// Every heap allocation of this test program passes here, so a test can count the ones made
// inside a stretch of code. All forms are replaced so that each delete meets its own new.
namespace {
std::atomic<long> g_allocations{0};

// A request for zero bytes asks malloc for one, because malloc(0) may return null and that would
// be taken for a failure here.
void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// aligned_alloc wants a multiple of the alignment, so the size is rounded up: 40 bytes at
// alignment 32 give (40 + 31) / 32 * 32 = 64.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
// Memory from malloc and from aligned_alloc both goes back through free, so the forms of delete
// share this body and ignore size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace Engine {
namespace {

class TweenAllocationTest : public EngineTest {};

TEST_F(TweenAllocationTest, UpdatingTenThousandRunningTweensAllocatesNothing) {
    const long atStart = g_allocations.load();
    // Sized once, so no write grows it: slots 0 to 999 belong to the appended floats, 1000 to 1999
    // to the joined ones, and 2000 to 3999 are shared by the loose floats.
    std::vector<float> values(4000);
    std::vector<Transform*> transforms;
    for (int i = 0; i < 1000; ++i) transforms.push_back(GameObject::Create("t")->transform());
    int callbacks = 0;
    for (int i = 0; i < 1000; ++i) {
        Transform* t = transforms[i];
        Tweens::Move(t, {1, 2, 3}, 100.0f).OnUpdate([&callbacks] { ++callbacks; });
        Tweens::Scale(t, 2.0f, 50.0f).SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalRotate(t, {0, 0, 90}, 100.0f).SetEase(Ease::OutBack);
        Tweens::Jump(t, {0, 0, 5}, 1.0f, 3, 100.0f).SetUpdate(true);
        Tweens::NewSequence()
            .Append(Tweens::Float(0, 1, 0.5f, [&values, i](float v) { values[i] = v; }))
            .Join(Tweens::Float(0, 1, 0.5f, [&values, i](float v) { values[1000 + i] = v; }))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    for (int i = 0; i < 5000; ++i)
        Tweens::Float(0, 1, 0.5f, [&values, i](float v) { values[2000 + i % 2000] = v; })
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    // 1000 objects with four tweens and one sequence each give 5000, and the loose floats 5000
    // more; the two floats inside a sequence are not counted on their own.
    ASSERT_EQ(Tweens::ActiveCount(), 10000);
    ASSERT_GT(g_allocations.load(), atStart);  // the counter sees allocations at all

    auto& manager = detail::TweenManager::Get();
    manager.Update(TweenUpdate::Frame, 0.02f, 0.02f);  // starts them all (start values read)
    // Read after the warm-up pass, so what the tweens allocate when created or started stays
    // outside the count.
    long before = g_allocations.load();
    // Sixty passes cover 1.2 s, so the 0.5 s loops turn round inside the measured stretch, while
    // the 50 s and 100 s tweens keep running.
    for (int frame = 0; frame < 60; ++frame) manager.Update(TweenUpdate::Frame, 0.02f, 0.02f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    // One OnUpdate per pass for each of the 1000 moves, over 1 + 60 passes.
    EXPECT_EQ(callbacks, 61000);
    EXPECT_GT(values[0], 0.0f);
}

}  // namespace
}  // namespace Engine
