#pragma once

// The registry and clock of all tweens. Internal to the tween library; game code uses
// Tweens.h and the handles of Tween.h. Tests and benchmarks may drive `Update` directly.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace Engine::detail {

enum class TweenKind : uint8_t { Free, Tweener, Sequence };

struct SequenceItem {
    double start = 0;
    uint32_t child = UINT32_MAX;  // slot of a child tween, or none for a callback
    std::function<void()> callback;
};

struct TweenRecord {
    // What every step reads comes first, so a step touches few cache lines.
    uint32_t generation = 1;
    uint32_t slot = 0;
    TweenKind kind = TweenKind::Free;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenUpdate update = TweenUpdate::Frame;
    bool unscaled = false;
    bool playing = true;
    bool autoKill = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool hasTarget = false;
    bool boundTarget = false;  // the plugin writes to the target: it cannot be changed
    int loops = 1;             // -1: for ever
    int completedLoops = 0;
    uint32_t parent = UINT32_MAX;
    double duration = 0;  // one loop
    double inverseDuration = 0;
    double delay = 0;
    double elapsed = 0;  // delay included
    std::unique_ptr<TweenPlugin> plugin;
    Ref<Object> target;
    std::function<void()> onUpdate, onStepComplete;
    // Sequences: children sorted by start; the inner time rendered last; callbacks at or
    // before `callbackCursor` have run in this loop.
    double innerTime = 0;
    double callbackCursor = -1;
    double lastStart = 0;
    std::vector<SequenceItem> items;
    std::function<void()> onStart, onComplete;
    std::string id;
    std::optional<TaskCompletionSource<bool>> completion;
};

class TweenManager {
public:
    static TweenManager& Get();

    /// A new top-level record, playing from the next step of its clock.
    TweenKey Create(TweenKind kind, double duration, std::unique_ptr<TweenPlugin> plugin, Object* target);
    /// The live record a handle names, or null.
    TweenRecord* Find(TweenKey key);
    TweenKey KeyOf(const TweenRecord& r) const;

    /// Steps every top-level tween of that clock; scaled tweens by `deltaTime`, tweens that
    /// ignore the time scale by `unscaledDeltaTime`. The engine's frame hooks call it.
    void Update(TweenUpdate clock, float deltaTime, float unscaledDeltaTime);

    void Kill(TweenRecord& r, bool complete);
    void Complete(TweenRecord& r);
    int KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete);
    /// Top-level tweens alive now.
    int ActiveCount() const;
    Task<bool> AsTask(TweenKey key);

    /// Sequence building; false (with a warning) when the child cannot join.
    bool AddChild(TweenRecord& seq, double at, TweenKey child, bool join, const char* what);
    bool AddCallback(TweenRecord& seq, double at, std::function<void()> fn, const char* what);
    bool AddInterval(TweenRecord& seq, double seconds);
    /// Timing settings refuse children of sequences (their place on the timeline is fixed).
    bool CanRetime(const TweenRecord& r, const char* what) const;

    /// Drops every tween without callbacks; the engine's reset calls it.
    void Clear();

private:
    struct ActiveEntry {
        uint32_t index;
        uint32_t generation;
    };
    // Runs callbacks and may kill records; records die for good when the outermost scope ends.
    class Busy;

    void EnsureHooked();
    void Tick(TweenRecord& r, double dt);
    void GoTo(TweenRecord& r, double to);
    void Forward(TweenRecord& r, double to);
    void Backward(TweenRecord& r, double to);
    void RenderLoop(TweenRecord& r, int64_t loop, double local);
    void RenderInner(TweenRecord& seq, double to);
    void RewindInner(TweenRecord& seq);
    void Finish(TweenRecord& r);
    void MarkKilled(TweenRecord& r);
    void Release(TweenRecord& r);
    void Flush();
    void Call(std::function<void()>& slot, const char* what);
    void Apply(TweenRecord& r, float progress);
    bool Gone(const TweenRecord& r, uint32_t generation) const {
        return r.killed || r.generation != generation;
    }

    // Records in fixed chunks: they stay in place while the pool grows (callbacks hold
    // references across creations) and neighbours share cache lines.
    class Pool {
    public:
        static constexpr uint32_t kChunk = 256;
        TweenRecord& operator[](uint32_t i) { return chunks_[i / kChunk][i % kChunk]; }
        const TweenRecord& operator[](uint32_t i) const { return chunks_[i / kChunk][i % kChunk]; }
        uint32_t size() const { return size_; }
        uint32_t Grow() {
            if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
            (*this)[size_].slot = size_;
            return size_++;
        }

    private:
        std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
        uint32_t size_ = 0;
    };

    Pool pool_;
    std::vector<uint32_t> free_;
    std::vector<ActiveEntry> active_;
    std::vector<uint32_t> dying_;
    bool compact_ = false;  // the active list holds entries of dead or nested records
    int busy_ = 0;
    int silent_ = 0;  // rewinds set values without callbacks
    bool hooked_ = false;  // hooks and reset handler installed (once per process)
};

}  // namespace Engine::detail
