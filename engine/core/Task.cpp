/*
 * Runs coroutine tasks cooperatively, one step at a time. Starting a routine takes a pooled state,
 * links it to the root frame and runs the first step at once; each await then records which
 * coroutine to resume and what it waits for. RunPhase tests those waits and resumes the routines
 * that are due, and a finished or stopped routine has its state returned to the pool. Handles
 * compare generations to recognise a state that has since been retired or reused. Cancellation
 * sources and the coroutine methods of Behaviour sit on the same machinery.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

// --- cancellation ---------------------------------------------------------------------------

void CancellationToken::Register(std::function<void()> fn) const {
    // A token without state can never be cancelled, so the callback is dropped. On a token already
    // cancelled it runs right here, and its exceptions reach the caller.
    if (!state_) return;
    if (state_->cancelled) {
        fn();
        return;
    }
    state_->callbacks.emplace_back(++state_->nextId, std::move(fn));
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled) return;
    // The flag is set and the list moved out before any callback runs. A callback that registers
    // another one therefore has it run immediately, instead of changing the list being walked.
    state_->cancelled = true;
    auto callbacks = std::move(state_->callbacks);
    for (auto& [id, fn] : callbacks) {
        // Caught per callback, so one that throws does not keep the rest from running.
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Exception in cancellation callback: ") + e.what());
        }
    }
}

// --- handles --------------------------------------------------------------------------------

RoutineHandle::RoutineHandle(RoutineState* s) : state_(s), generation_(s ? s->generation_ : 0) {}

// The generation must match as well as the pointer. A handle taken at generation 5 goes stale when
// Finish moves the state to 6, and the next Acquire makes it 7.
bool RoutineHandle::IsRunning() const {
    return state_ && state_->generation_ == generation_ && state_->IsRunning();
}

void RoutineHandle::Stop() const {
    if (IsRunning()) RoutineScheduler::Get().Stop(state_);
}

void RoutineHandle::Wake() const {
    if (IsRunning()) RoutineScheduler::Get().Wake(state_);
}

// --- scheduler ------------------------------------------------------------------------------

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler s;
    return s;
}

RoutineState* RoutineScheduler::Acquire() {
    RoutineState* s;
    if (!free_.empty()) {
        s = free_.back();
        free_.pop_back();
    } else {
        // Growing a deque at its end leaves existing elements in place, so the raw pointers in
        // handles, promises and active_ stay valid.
        s = &pool_.emplace_back();
    }
    // The generation outlives the reset below; starting over would let old handles match a new
    // routine.
    uint32_t gen = s->generation_ + 1;
    *s = RoutineState{};
    s->generation_ = gen;
    return s;
}

RoutineHandle RoutineScheduler::Start(Task<void> root, Behaviour* owner, std::string_view name) {
    return Launch(root.Release(), true, owner, name);
}

RoutineHandle RoutineScheduler::StartSide(const Task<void>& task) {
    return Launch(task.handle(), false, nullptr, {});
}

RoutineHandle RoutineScheduler::Launch(Task<void>::Handle root, bool ownsRoot, Behaviour* owner,
                                       std::string_view name) {
    // An empty or already completed task takes no state and yields an empty handle. A frame handed
    // over by Start still has to be destroyed here.
    if (!root || root.done()) {
        if (root && ownsRoot) root.destroy();
        return {};
    }
    RoutineState* s = Acquire();
    s->root_ = root;
    s->leaf_ = root;
    s->ownsRoot_ = ownsRoot;
    s->owner_ = owner;
    s->ownerRef_ = owner;
    s->methodName_ = std::string(name);
    s->active_ = true;
    s->wait_ = WaitKind::Ready;
    if (!ownsRoot) ++sideCount_;
    root.promise().routine = s;
    if (owner) ++owner->routineCount_;
    active_.push_back(s);
    // Taken before the first step, because that step may finish the routine and advance the
    // generation.
    RoutineHandle handle(s);
    Resume(s);  // the first step runs now
    return handle;
}

void RoutineScheduler::Resume(RoutineState* s) {
    // Cleared before resuming, since the coroutine may suspend again during this step and record
    // its next wait.
    s->wait_ = WaitKind::None;
    s->running_ = true;
    std::coroutine_handle<> leaf = s->leaf_;
    leaf.resume();
    s->running_ = false;
    // A stop requested during the step takes effect here, once the coroutine is no longer
    // executing.
    if (s->root_.done() || s->stopRequested_) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
    if (!s->active_) return;
    // The error lives in the promise, so it must be read before the frame is destroyed. A stopped
    // routine reports nothing, and cancellation counts as a normal ending.
    if (s->root_.done() && !s->stopRequested_) {
        const detail::PromiseBase& p = s->root_.promise();
        // A side routine's failure belongs to whoever awaits its frame; a root's is logged here.
        if (p.error && s->ownsRoot_) {
            try {
                std::rethrow_exception(p.error);
            } catch (const OperationCanceledException&) {
            } catch (const std::exception& e) {
                ReportCallbackException(s->ownerRef_.Get(), s->methodName_.empty() ? "routine" : s->methodName_.c_str(),
                                       e.what());
            } catch (...) {
                ReportCallbackException(s->ownerRef_.Get(), "routine", "unknown exception");
            }
        }
    }
    s->active_ = false;
    s->done_ = true;
    if (Behaviour* owner = s->ownerRef_.Get()) --owner->routineCount_;
    if (!s->ownsRoot_) --sideCount_;
    // Copied out because the state is cleared and put on the free list before the frame goes.
    Task<void>::Handle root = s->root_;
    bool owns = s->ownsRoot_;
    s->root_ = {};
    s->leaf_ = {};
    s->predicate_ = nullptr;
    s->token_ = {};
    ++s->generation_;
    dirty_ = true;
    free_.push_back(s);
    // Destruction comes last: it runs the destructors of the coroutine's locals, which can drop
    // other tasks and re-enter the scheduler. By then this state is already retired and counted
    // out.
    if (owns && root) {
        root.promise().routine = nullptr;
        root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineState* s) {
    if (!s->active_) return;
    // A coroutine may be destroyed only while suspended, so a routine that stops itself is just
    // marked and Resume finishes it.
    if (s->running_) {
        s->stopRequested_ = true;  // ends when its current step returns
        return;
    }
    s->stopRequested_ = true;
    Finish(s);
}

void RoutineScheduler::StopAllFor(Behaviour* owner) {
    if (owner->routineCount_ <= 0) return;
    // Walks by index because stopping destroys frames, whose destructors may start routines and
    // make active_ reallocate.
    for (size_t i = 0; i < active_.size(); ++i) {
        RoutineState* s = active_[i];
        if (s->active_ && s->owner_ == owner) Stop(s);
    }
}

void RoutineScheduler::StopByName(Behaviour* owner, std::string_view name) {
    for (size_t i = 0; i < active_.size(); ++i) {
        RoutineState* s = active_[i];
        if (s->active_ && s->owner_ == owner && s->methodName_ == name) Stop(s);
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i]->active_) Stop(active_[i]);
    Compact();
}

void RoutineScheduler::Suspend(RoutineState* s, std::coroutine_handle<> leaf, const WaitAwaiter& w) {
    // The leaf is the coroutine that is actually waiting, which may be nested several awaits below
    // the root. Resuming the root instead would continue the wrong frame.
    s->leaf_ = leaf;
    s->wait_ = w.kind;
    s->frame_ = Time::frameCount;
    s->token_ = w.token;
    if (w.kind == WaitKind::Time) {
        s->timeBase_ = w.timeBase;
        double now = w.timeBase == TimeBase::Scaled     ? Time::time
                     : w.timeBase == TimeBase::Unscaled ? Time::unscaledTime
                                                        : Time::realtimeSinceStartup;
        // The deadline is measured on the clock the wait chose: 0.5 seconds requested at 10.0
        // gives 10.5 on that same clock.
        s->wakeAt_ = now + w.seconds;
    } else if (w.kind == WaitKind::Until || w.kind == WaitKind::While) {
        s->predicate_ = w.predicate;
    }
}

void RoutineScheduler::SuspendExternal(RoutineState* s, std::coroutine_handle<> leaf) {
    s->leaf_ = leaf;
    s->wait_ = WaitKind::External;
    s->frame_ = Time::frameCount;
    // Drops the token of an earlier wait; an external wait ends through Wake.
    s->token_ = {};
}

void RoutineScheduler::Wake(RoutineState* s) {
    // Marks the routine ready without resuming it, so the caller's stack is not re-entered. The
    // next phase of any kind that reaches it runs it.
    if (s->active_ && s->wait_ == WaitKind::External) s->wait_ = WaitKind::Ready;
}

void RoutineScheduler::OnFrameDestroyed(std::coroutine_handle<> h) {
    // A side routine whose frame dies with its owner task: stop it without touching the frame.
    if (sideCount_ == 0) return;
    for (RoutineState* s : active_) {
        if (s->active_ && !s->ownsRoot_ && s->root_ == h) {
            // Repeats the bookkeeping of Finish by hand, because Finish would query and possibly
            // destroy a frame that is already going away. The entry stays in active_ until
            // Compact, so loops over the list keep their positions.
            s->stopRequested_ = true;
            s->active_ = false;
            --sideCount_;
            if (Behaviour* owner = s->ownerRef_.Get()) --owner->routineCount_;
            s->root_ = {};
            s->leaf_ = {};
            s->predicate_ = nullptr;
            ++s->generation_;
            free_.push_back(s);
            dirty_ = true;
        }
    }
}

bool RoutineScheduler::Due(RoutineState* s, WaitKind phase) const {
    // A cancelled token ends the wait in any phase, ahead of its time or condition.
    if (s->token_.IsCancellationRequested() && s->wait_ != WaitKind::External) return true;
    switch (s->wait_) {
        case WaitKind::Ready: return true;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount > s->frame_;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::Time: {
            // The frame check makes even a wait of zero seconds last until a later frame.
            if (phase != WaitKind::NextFrame || Time::frameCount <= s->frame_) return false;
            double now = s->timeBase_ == TimeBase::Scaled     ? Time::time
                         : s->timeBase_ == TimeBase::Unscaled ? Time::unscaledTime
                                                              : Time::realtimeSinceStartup;
            // The small tolerance absorbs floating-point rounding that would otherwise delay the
            // wake by a frame.
            return now >= s->wakeAt_ - 1e-9;
        }
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && s->predicate_ && s->predicate_();
        case WaitKind::While:
            // A missing predicate counts as false: While ends at once, whereas Until above would
            // never come due.
            return phase == WaitKind::NextFrame && (!s->predicate_ || !s->predicate_());
        default: return false;
    }
}

void RoutineScheduler::RunPhase(WaitKind phase) {
    ++phaseDepth_;
    // Routines started during this pass land beyond the saved count. They have already run their
    // first step in Launch and are tested from a later pass on.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = active_[i];
        if (!s->active_ || s->running_) continue;
        bool due;
        try {
            due = Due(s, phase);
        } catch (const std::exception& e) {
            // A condition that throws leaves its routine waiting, so it is evaluated again in the
            // next matching phase.
            ReportCallbackException(s->ownerRef_.Get(), "wait condition", e.what());
            due = false;
        }
        if (due) Resume(s);
    }
    // Phases can nest, and erasing entries inside an inner one would shift the list under the
    // outer loop.
    if (--phaseDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    std::erase_if(active_, [](RoutineState* s) { return !s->active_; });
    dirty_ = false;
}

// --- awaiters -------------------------------------------------------------------------------

void WaitAwaiter::Suspend(RoutineState* routine, std::coroutine_handle<> h) {
    // Without a routine nothing records the handle, so the scheduler will not resume this
    // coroutine.
    if (!routine) {
        Debug::LogError("A task awaited outside any running routine; start it with RunTask or StartCoroutine");
        return;
    }
    RoutineScheduler::Get().Suspend(routine, h, *this);
}

void SuspendExternal(RoutineState* routine, std::coroutine_handle<> h) {
    if (!routine) {
        Debug::LogError("A task awaited outside any running routine; start it with RunTask or StartCoroutine");
        return;
    }
    RoutineScheduler::Get().SuspendExternal(routine, h);
}

namespace detail {

void ReleaseTaskFrame(std::coroutine_handle<> h) { RoutineScheduler::Get().OnFrameDestroyed(h); }

}  // namespace detail

// Has no owner, so no behaviour's StopAllCoroutines reaches it; stop it through the returned
// handle.
RoutineHandle RunTask(Task<void> task) {
    return RoutineScheduler::Get().Start(std::move(task), nullptr, {});
}

RoutineHandle StartRoutine(Task<void> task, Behaviour* owner, std::string_view methodName) {
    return RoutineScheduler::Get().Start(std::move(task), owner, methodName);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    // Each task runs as a side routine; its frame stays with `tasks`, so stopping this routine
    // destroys the frames and ends the side routines with them.
    for (const auto& t : tasks) RoutineScheduler::Get().StartSide(t);
    // The reference capture is valid because `tasks` is a parameter held in this coroutine's
    // frame, which outlives the wait.
    co_await WaitUntil([&tasks] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    });
    // Failures are looked at only after all tasks have completed, in the order of the vector, so
    // an early failure does not cut the others short.
    for (auto& t : tasks)
        if (t.IsFaulted()) t.Result();
}

// --- behaviour routines ---------------------------------------------------------------------

RoutineState* Behaviour::StartCoroutine(Task<void> routine, std::string_view methodName) {
    // The refused task was passed by value, so it is released on return without having been given
    // to the scheduler.
    if (!live_) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                              (gameObject() ? gameObject()->name : name) + "' is inactive!",
                          this);
        return nullptr;
    }
    RoutineHandle h = RoutineScheduler::Get().Start(std::move(routine), this, methodName);
    return h.Get();
}

void Behaviour::StopCoroutine(RoutineState* routine) {
    if (routine && routine->IsRunning()) RoutineScheduler::Get().Stop(routine);
}

void Behaviour::StopCoroutine(std::string_view methodName) { RoutineScheduler::Get().StopByName(this, methodName); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::Get().StopAllFor(this); }

}  // namespace Engine
