/*
 * Keeps the tween records in a pool and plays them. Two engine hooks call Update, which ticks the
 * top-level tweens of its clock. Tick leads to GoTo, which moves a record to an absolute time, and
 * Forward or Backward turn that time into a loop and a progress for a plugin, or for a sequence's
 * children through GoTo again. Callbacks may kill tweens at almost any point, so the code checks
 * Gone after running them, and while a Busy is open killed records wait for the outermost one to
 * close before they are released.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine::detail {

namespace {

constexpr uint32_t kNone = UINT32_MAX;
// Frame deltas are floats summed in doubles: ends and loop boundaries this close count as reached.
constexpr double kEps = 1e-5;

// Replaces a value within kEps of the target by the target itself, so later exact comparisons
// work.
double Snap(double v, double target) {
    return std::fabs(v - target) < kEps ? target : v;
}

// Endless tweens get an infinite length, which leaves the clamp in GoTo without an upper limit for
// them.
double Total(const TweenRecord& r) {
    return r.loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * r.loops;
}
double Full(const TweenRecord& r) {
    return r.delay + Total(r);
}

// Steps multiply by the inverse: a division per step costs more than the rest of a step.
void SetDuration(TweenRecord& r, double duration) {
    // Negative and NaN lengths become 0. The inverse is 0 for lengths up to kEps, and the code
    // that uses it handles that case separately.
    r.duration = duration > 0 ? duration : 0;
    r.inverseDuration = r.duration > kEps ? 1.0 / r.duration : 0;
}

// Loop index and time into that loop for a timeline position (delay excluded). The end of the
// last loop reads as that loop at its full length.
std::pair<int64_t, double> Split(const TweenRecord& r, double tl) {
    if (r.loops == 1 && r.duration > kEps)  // the common case, without the division
        return {0, tl > r.duration - kEps ? r.duration : tl < kEps ? 0 : tl};
    // With a duration of 2 and 3 loops, position 4.5 gives loop 2 at 0.5. Position 6 would be loop
    // 3, which does not exist, so it gives loop 2 at its full 2 seconds.
    int64_t last = r.loops > 0 ? r.loops - 1 : 0;
    // A tween of no length has no inner time, so it stands at the end of its last loop.
    if (r.duration <= kEps) return {r.loops < 0 ? 0 : last, r.duration};
    double k = std::floor(tl * r.inverseDuration);
    double local = tl - k * r.duration;
    // Just short of a boundary counts as the start of the next loop: with a duration of 2,
    // position 1.999995 becomes loop 1 at 0.
    if (local > r.duration - kEps) {
        k += 1;
        local = 0;
    } else if (local < kEps) {
        local = 0;
    }
    if (r.loops >= 0 && k > static_cast<double>(last)) return {last, r.duration};
    return {static_cast<int64_t>(k), local};
}

// The source travels in the task's frame: a task is lazy, and the record that holds the source
// may be gone before the task first runs.
Task<bool> AwaitCompletion(TaskCompletionSource<bool> source) {
    co_return co_await source;
}

}  // namespace

// Scope guard for the entry points that can run callbacks. It counts depth, because a callback
// inside Update may call Kill, which may call Complete; only the outermost guard flushes, when no
// callback of a tween is still on the stack.
class TweenManager::Busy {
public:
    explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~Busy() {
        if (--m_.busy_ == 0) m_.Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TweenManager& m_;
};

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::EnsureHooked() {
    // Clear leaves hooked_ set, so the hooks are registered once and not again after an engine
    // reset.
    if (hooked_) return;
    hooked_ = true;
    AddFacilityHook(FramePhase::Animation,
                    [] { Get().Update(TweenUpdate::Frame, Time::deltaTime, Time::unscaledDeltaTime); });
    AddFacilityHook(FramePhase::FixedStep,
                    [] { Get().Update(TweenUpdate::FixedStep, Time::fixedDeltaTime, Time::fixedDeltaTime); });
    OnReset([] { Get().Clear(); });
}

TweenKey TweenManager::Create(TweenKind kind, double duration, std::unique_ptr<TweenPlugin> plugin,
                              Object* target) {
    EnsureHooked();
    uint32_t slot;
    // A reused slot keeps the generation it had when its last tween died, so keys to that tween do
    // not match the new one.
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = pool_.Grow();
        if (slot % Pool::kChunk == 0) {
            // Room for every record to die or be freed in one pass without allocating.
            free_.reserve(slot + Pool::kChunk);
            dying_.reserve(slot + Pool::kChunk);
        }
    }
    TweenRecord& r = pool_[slot];
    r.kind = kind;
    // A sequence runs linear by default, so its children's own easing is not bent a second time.
    r.ease = kind == TweenKind::Sequence ? Easing::SequenceDefault : Easing::TweenDefault;
    SetDuration(r, duration);
    r.plugin = std::move(plugin);
    if (target) {
        r.target = target;
        r.hasTarget = true;
        // Marks a property tween, whose target SetTarget must not replace.
        r.boundTarget = r.plugin != nullptr;
    }
    active_.push_back({slot, r.generation});
    return {slot, r.generation};
}

// The size check also covers a default key, whose index is UINT32_MAX. A kill raises the
// generation, so old keys fail here even before the record is released.
TweenRecord* TweenManager::Find(TweenKey key) {
    if (key.index >= pool_.size()) return nullptr;
    TweenRecord& r = pool_[key.index];
    if (r.generation != key.generation || r.killed || r.kind == TweenKind::Free) return nullptr;
    return &r;
}

TweenKey TweenManager::KeyOf(const TweenRecord& r) const {
    return {r.slot, r.generation};
}

// --- stepping ----------------------------------------------------------------------------------

void TweenManager::Update(TweenUpdate clock, float deltaTime, float unscaledDeltaTime) {
    Busy busy(*this);
    // Tweens created during this pass wait for the next one.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a callback may create a tween and make active_ reallocate. The record is
        // held by reference across callbacks, which relies on the pool not moving records as it
        // grows.
        ActiveEntry e = active_[i];
        TweenRecord& r = pool_[e.index];
        // Children are skipped here since their sequence moves them; stepping them as well would
        // advance them twice.
        if (Gone(r, e.generation) || r.parent != kNone || r.update != clock) continue;
        bool unscaled = r.unscaled && clock == TweenUpdate::Frame;
        Tick(r, unscaled ? unscaledDeltaTime : deltaTime);
    }
}

void TweenManager::Tick(TweenRecord& r, double dt) {
    if (r.hasTarget && !r.target) {
        MarkKilled(r);  // the target died: so does the tween, without a word
        return;
    }
    if (!r.playing || r.complete) return;
    // Also turns NaN into 0. The call to GoTo still goes ahead, so a tween without delay starts
    // even in a frame of zero length.
    if (!(dt > 0)) dt = 0;
    GoTo(r, r.elapsed + dt);
}

// Moves a record to a time that includes the delay, in either direction. With a delay of 1, going
// from 0.5 to 1.25 starts the tween and plays it to 0.25. A sequence uses this same path for its
// children.
void TweenManager::GoTo(TweenRecord& r, double to) {
    const uint32_t gen = r.generation;
    const double full = Full(r);
    to = Snap(std::clamp(to, 0.0, full), full);
    const double from = r.elapsed;
    // A tween not yet started must pass even when the time is unchanged, or one with no delay and
    // no length would not begin.
    if (r.started && to == from) return;
    r.elapsed = to;
    if (r.hasTarget && !r.target) return;  // a child whose target died is skipped
    double tlTo = Snap(to - r.delay, 0.0);
    if (to < from) {
        // Rewinds (a parent looping back) set values only; callbacks belong to forward play.
        r.complete = false;
        // Still in its delay, so it has written no value that would need undoing.
        if (!r.started) return;
        ++silent_;
        // Rewinding into the delay shows the start value, hence the floor at 0.
        Backward(r, std::max(tlTo, 0.0));
        --silent_;
        // Callbacks after the point rewound to may run again; a full rewind replays them all.
        if (r.kind == TweenKind::Sequence)
            r.callbackCursor = tlTo <= 0 ? -1 : std::min(r.callbackCursor, r.innerTime);
        return;
    }
    if (tlTo < 0) return;  // still waiting out its delay
    if (!r.started) {
        // Set before any callback runs, so a callback that moves this tween cannot start it a
        // second time.
        r.started = true;
        if (r.plugin) {
            try {
                // Runs after the delay and not at creation, so it sees the state left by whatever
                // ran in between. If it throws, the error is logged and the tween plays on.
                r.plugin->Begin();
            } catch (const std::exception& e) {
                Debug::LogException(std::string("Exception in tween start value: ") + e.what());
            }
        }
        if (r.kind == TweenKind::Sequence) {
            r.innerTime = 0;
            r.callbackCursor = -1;
        }
        Call(r.onStart, "OnStart");
        if (Gone(r, gen)) return;
    }
    Forward(r, tlTo);
}

// Plays forward to a position without the delay: closes the loops passed over, renders the loop it
// lands in, then finishes if the end is reached. The record may be killed in any callback, so each
// one is followed by a Gone check.
void TweenManager::Forward(TweenRecord& r, double to) {
    const uint32_t gen = r.generation;
    // Endless tweens never count as finished below, so one of no length would stay active without
    // ever getting anywhere.
    if (r.loops < 0 && r.duration <= kEps) {
        Debug::LogWarning("Tween: a tween of no length cannot loop for ever; it plays once");
        r.loops = 1;
    }
    const bool finished = r.loops >= 0 && to >= Total(r) - kEps;
    // Mostly the tween stays inside the loop it is in; only a crossing needs the full split.
    int64_t loop = r.completedLoops;
    double local = to - static_cast<double>(loop) * r.duration;
    if (!(local >= kEps && local < r.duration - kEps)) std::tie(loop, local) = Split(r, to);
    // Finish the loops passed over, each with its end value and callback.
    for (int64_t k = r.completedLoops; k < loop; ++k) {
        RenderLoop(r, k, r.duration);
        if (Gone(r, gen)) return;
        r.completedLoops = static_cast<int>(k + 1);
        Call(r.onStepComplete, "OnStepComplete");
        if (Gone(r, gen)) return;
        if (r.kind == TweenKind::Sequence) {
            // Callbacks run again in every loop that plays forward, never in one that plays back.
            if (r.loopType == LoopType::Restart) RewindInner(r);
            // After loop k, loop k + 1 plays back when it is odd. An infinite cursor lies past
            // every callback's start, so none fires during it.
            bool back = r.loopType == LoopType::Yoyo && (k + 1) % 2 == 1;
            r.callbackCursor = back ? std::numeric_limits<double>::infinity() : -1;
        }
    }
    RenderLoop(r, loop, local);
    if (Gone(r, gen)) return;
    Call(r.onUpdate, "OnUpdate");
    if (Gone(r, gen) || !finished) return;
    // Split never returns a loop past the last one, so the last loop is not closed by the code
    // above and gets its count and step callback here.
    r.completedLoops = r.loops;
    Call(r.onStepComplete, "OnStepComplete");
    if (Gone(r, gen)) return;
    Finish(r);
}

// Renders once at the new position, without visiting the loops in between. Lowering completedLoops
// lets a later forward play count and report those loops again.
void TweenManager::Backward(TweenRecord& r, double to) {
    auto [loop, local] = Split(r, to);
    r.completedLoops = static_cast<int>(loop);
    RenderLoop(r, loop, local);
}

void TweenManager::RenderLoop(TweenRecord& r, int64_t loop, double local) {
    // A tween of no length goes straight to its end value.
    double u = r.duration > kEps ? std::clamp(local * r.inverseDuration, 0.0, 1.0) : 1.0;
    // Odd yoyo loops are mirrored before easing, so the way back retraces the same curve: a
    // quarter into loop 1 gives 0.75.
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) u = 1.0 - u;
    // Linear stays in double so long sequences place their children exactly.
    double p = r.ease == Ease::Linear ? u : Easing::Evaluate(r.ease, static_cast<float>(u));
    if (r.kind == TweenKind::Sequence) {
        // Back and elastic easing leave the range 0..1, but a sequence has no time outside its own
        // length, so the overshoot is cut off here.
        RenderInner(r, std::clamp(r.duration * p, 0.0, r.duration));
    } else if (r.plugin) {
        Apply(r, static_cast<float>(p));
    }
}

// An exception from the plugin is logged and goes no further, so one failing tween does not stop
// the pass for the others.
void TweenManager::Apply(TweenRecord& r, float progress) {
    try {
        r.plugin->Apply(progress);
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in tween value: ") + e.what());
    }
}

// Moves a sequence's timeline to a time and brings the children along. Forward it visits items in
// start order and fires callbacks; backward it goes in reverse and only moves children.
void TweenManager::RenderInner(TweenRecord& seq, double to) {
    const uint32_t gen = seq.generation;
    const double from = seq.innerTime;
    seq.innerTime = to;
    if (to >= from) {
        // Children in start order, so a later move of the same target starts from where the
        // earlier one ended.
        double cursor = seq.callbackCursor;
        for (size_t i = 0; i < seq.items.size(); ++i) {
            SequenceItem& item = seq.items[i];
            // Items are sorted by start, so nothing after this one is due yet.
            if (item.start > to + kEps) break;
            if (item.child == kNone) {
                // Compares with the stored cursor, which stays unchanged during the pass, so
                // several callbacks with the same start all run. A cursor of -1 lets one at time 0
                // fire.
                if (item.start > seq.callbackCursor && silent_ == 0) {
                    cursor = std::max(cursor, item.start);
                    Call(item.callback, "sequence callback");
                    if (Gone(seq, gen)) return;
                }
                continue;
            }
            TweenRecord& child = pool_[item.child];
            // Turns sequence time into child time, capped at the child's length: with a start of
            // 1, a length of 2 and the sequence at 5, the child goes to 2.
            GoTo(child, std::min(std::max(to - item.start, 0.0), Full(child)));
            if (Gone(seq, gen)) return;
        }
        if (silent_ == 0) seq.callbackCursor = std::max(cursor, to);
        return;
    }
    // Reverse order matters when several children write to the same target: the earliest one is
    // undone last, so its start value is what remains.
    for (size_t i = seq.items.size(); i-- > 0;) {
        SequenceItem& item = seq.items[i];
        if (item.child == kNone) continue;
        TweenRecord& child = pool_[item.child];
        // A child that has not started has written nothing and has no start value to return to.
        if (!child.started) continue;
        double local = std::clamp(to - item.start, 0.0, Full(child));
        if (local < child.elapsed) GoTo(child, local);
        if (Gone(seq, gen)) return;
    }
}

// Puts the children back to their beginning for the next loop; left at their ends, they would not
// move again. silent_ is a counter and not a flag, because nested sequences can raise it more than
// once.
void TweenManager::RewindInner(TweenRecord& seq) {
    ++silent_;
    RenderInner(seq, 0);
    --silent_;
}

void TweenManager::Finish(TweenRecord& r) {
    const uint32_t gen = r.generation;
    // Set before the callback, so the handle reads complete inside it, and a kill from there still
    // answers a waiting task with true.
    r.complete = true;
    Call(r.onComplete, "OnComplete");
    if (Gone(r, gen)) return;
    if (r.completion) r.completion->SetResult(true);
    // A finished child is kept, because its sequence may loop or rewind it; it is released
    // together with the sequence.
    if (r.autoKill && r.parent == kNone) MarkKilled(r);
}

void TweenManager::Call(std::function<void()>& slot, const char* what) {
    // While a rewind is under way no callback runs.
    if (!slot || silent_ > 0) return;
    // Moved out while it runs, so the callback may replace itself (or run this tween's clock)
    // without destroying the function that is executing; moves of std::function never allocate.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in tween ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string("Exception in tween ") + what + ": unknown exception");
    }
    // Put back for the next call, unless the callback installed a replacement.
    if (!slot) slot = std::move(fn);
}

// --- control -----------------------------------------------------------------------------------

void TweenManager::Complete(TweenRecord& r) {
    Busy busy(*this);
    if (r.parent != kNone) {
        Debug::LogWarning("Tween.Complete: a tween inside a sequence is completed by its sequence");
        return;
    }
    // A tween kept after completing does not run its callbacks a second time.
    if (r.complete) return;
    if (r.hasTarget && !r.target) {
        MarkKilled(r);
        return;
    }
    if (r.loops < 0) {
        // A tween looping for ever completes at the end of the loop it is in.
        auto [loop, local] = Split(r, std::max(r.elapsed - r.delay, 0.0));
        (void)local;
        // Gives the endless tween a finite end: with a duration of 2 and 5 seconds played it is in
        // loop 2, so loops becomes 3 and the jump below goes to 6 seconds.
        r.loops = static_cast<int>(loop + 1);
    }
    GoTo(r, Full(r));
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    Busy busy(*this);
    if (r.parent != kNone) {
        Debug::LogWarning("Tween.Kill: a tween inside a sequence ends with its sequence");
        return;
    }
    const uint32_t gen = r.generation;
    // Complete usually discards the tween itself. One kept with auto-kill off is still alive
    // afterwards and is killed below.
    if (complete && !r.complete) {
        Complete(r);
        if (Gone(r, gen)) return;
    }
    MarkKilled(r);
}

int TweenManager::KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete) {
    Busy busy(*this);
    int killed = 0;
    // Fixed before the loop, so tweens created by completion callbacks are not matched. Entries
    // leave active_ only in Flush, which the guard above holds back, so the indexes stay valid.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        ActiveEntry e = active_[i];
        TweenRecord& r = pool_[e.index];
        if (Gone(r, e.generation) || r.parent != kNone || !match(r)) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

// Killed tweens and newly added children can stay in active_ until the next flush, so both are
// filtered out here.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (const ActiveEntry& e : active_) {
        const TweenRecord& r = pool_[e.index];
        if (!Gone(r, e.generation) && r.parent == kNone) ++n;
    }
    return n;
}

Task<bool> TweenManager::AsTask(TweenKey key) {
    TweenRecord* r = Find(key);
    // A dead key gets a task that has already ended with false.
    if (!r) {
        TaskCompletionSource<bool> done;
        done.SetResult(false);
        return AwaitCompletion(done);
    }
    // The source is made at the first request and shared by later ones. A tween that completed
    // earlier and was kept answers at once.
    if (!r->completion) {
        r->completion.emplace();
        if (r->complete) r->completion->SetResult(true);
    }
    return AwaitCompletion(*r->completion);
}

void TweenManager::MarkKilled(TweenRecord& r) {
    // A second entry in dying_ would release the slot twice, and two new tweens could then share
    // it.
    if (r.killed) return;
    r.killed = true;
    ++r.generation;                                         // every handle to it reads dead from now on
    if (r.completion) r.completion->SetResult(r.complete);  // a completed one has answered already
    for (SequenceItem& item : r.items)
        if (item.child != kNone) MarkKilled(pool_[item.child]);
    // Children are marked above but not queued, since Release reaches them through their sequence.
    if (r.parent == kNone) dying_.push_back(r.slot);
    compact_ = true;
    if (busy_ == 0) Flush();
}

void TweenManager::Release(TweenRecord& r) {
    // Children go first, because the reset below empties the item list that leads to them.
    for (SequenceItem& item : r.items)
        if (item.child != kNone) Release(pool_[item.child]);
    uint32_t generation = r.generation, slot = r.slot;
    r = TweenRecord{};
    // The raised generation has to survive the reset, or an old key could match the slot's next
    // tween.
    r.generation = generation;
    r.slot = slot;
    free_.push_back(slot);
}

void TweenManager::Flush() {
    // Records die here, outside every callback, so no running function is destroyed.
    for (size_t i = 0; i < dying_.size(); ++i) Release(pool_[dying_[i]]);
    dying_.clear();
    if (!compact_) return;
    compact_ = false;
    // Drops children as well as dead entries: a child needs no place in the list that Update
    // walks.
    std::erase_if(active_, [this](const ActiveEntry& e) {
        const TweenRecord& r = pool_[e.index];
        return Gone(r, e.generation) || r.parent != kNone;
    });
}

// --- sequences ---------------------------------------------------------------------------------

bool TweenManager::AddChild(TweenRecord& seq, double at, TweenKey childKey, bool join, const char* what) {
    TweenRecord* child = Find(childKey);
    if (!child) {
        Debug::LogWarning(std::string(what) + ": the tween is not active");
        return false;
    }
    if (child == &seq) {
        Debug::LogWarning(std::string(what) + ": a sequence cannot contain itself");
        return false;
    }
    // Once playing or nested, the length has already been used, by its own playback or by the
    // outer sequence, so it must not change.
    if (seq.started || seq.parent != kNone) {
        Debug::LogWarning(std::string(what) + (seq.started ? ": the sequence has already started"
                                                           : ": the sequence is inside another sequence"));
        return false;
    }
    if (child->parent != kNone) {
        Debug::LogWarning(std::string(what) + ": the tween is already in a sequence");
        return false;
    }
    // Elapsed time without a start means the tween is part-way through its delay, which would put
    // it out of step with the sequence.
    if (child->started || child->elapsed > 0) {
        Debug::LogWarning(std::string(what) + ": the tween has already started");
        return false;
    }
    // An endless child would give the sequence an infinite length.
    if (child->loops < 0) {
        Debug::LogWarning(std::string(what) + ": a tween that loops for ever plays once inside a sequence");
        child->loops = 1;
    }
    // Join comes first, then a negative time as the current end. Append a tween of 2 seconds and
    // join one of 3: both start at 0, the length becomes 3, and the next append starts at 3.
    double start = join ? seq.lastStart : at < 0 ? seq.duration : at;
    child->parent = seq.slot;
    compact_ = true;
    // upper_bound places an item after those with the same start, so equal starts keep the order
    // in which they were added.
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), start,
                                [](double s, const SequenceItem& item) { return s < item.start; });
    seq.items.insert(pos, SequenceItem{start, child->slot, {}});
    seq.lastStart = start;
    // The child's delay and loops count too. A tween of 2 seconds inserted at 5 stretches a
    // sequence of 3 seconds to 7, while one that fits inside changes nothing.
    SetDuration(seq, std::max(seq.duration, start + Full(*child)));
    return true;
}

bool TweenManager::AddCallback(TweenRecord& seq, double at, std::function<void()> fn, const char* what) {
    if (seq.started || seq.parent != kNone) {
        Debug::LogWarning(std::string(what) + (seq.started ? ": the sequence has already started"
                                                           : ": the sequence is inside another sequence"));
        return false;
    }
    // lastStart is left alone, so a Join after a callback still lines up with the last tween.
    double start = at < 0 ? seq.duration : at;
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), start,
                                [](double s, const SequenceItem& item) { return s < item.start; });
    seq.items.insert(pos, SequenceItem{start, kNone, std::move(fn)});
    SetDuration(seq, std::max(seq.duration, start));
    return true;
}

bool TweenManager::AddInterval(TweenRecord& seq, double seconds) {
    if (seq.started || seq.parent != kNone) {
        Debug::LogWarning(seq.started ? "Sequence.AppendInterval: the sequence has already started"
                                      : "Sequence.AppendInterval: the sequence is inside another sequence");
        return false;
    }
    // Only the end moves; no item is stored for the gap.
    SetDuration(seq, seq.duration + seconds);
    return true;
}

bool TweenManager::CanRetime(const TweenRecord& r, const char* what) const {
    if (r.parent == kNone) return true;
    Debug::LogWarning(std::string(what) +
                      ": a tween inside a sequence keeps its place; set it before adding it");
    return false;
}

void TweenManager::Clear() {
    for (uint32_t i = 0; i < pool_.size(); ++i) {
        TweenRecord& r = pool_[i];
        // Raising the generation of each used record makes handles kept across a reset read as
        // dead.
        uint32_t generation = r.kind == TweenKind::Free ? r.generation : r.generation + 1;
        uint32_t slot = r.slot;
        r = TweenRecord{};
        r.generation = generation;
        r.slot = slot;
    }
    free_.clear();
    // Filled from the highest index down, because Create takes from the back and so hands out slot
    // 0 first.
    for (uint32_t i = pool_.size(); i-- > 0;) free_.push_back(i);
    active_.clear();
    dying_.clear();
    compact_ = false;
    busy_ = 0;
    silent_ = 0;
}

}  // namespace Engine::detail
