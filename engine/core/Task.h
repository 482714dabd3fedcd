#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace Engine {

class Behaviour;
class RoutineState;

/// Thrown into a routine that awaited with a cancelled token. A root routine that ends with it
/// ends quietly.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    uint64_t nextId = 0;
};
}  // namespace detail

/// A read side of a cancellation source; default-constructed tokens never cancel.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    /// Calls `fn` on cancellation (at once when already cancelled).
    void Register(std::function<void()> fn) const;
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel();
    bool IsCancellationRequested() const { return state_->cancelled; }
    /// Cancels when the source is destroyed; tasks bound to an owner's lifetime use this.
    void CancelOnDestroy(bool v) { cancelOnDestroy_ = v; }
    ~CancellationTokenSource() {
        if (cancelOnDestroy_) Cancel();
    }

private:
    std::shared_ptr<detail::CancelState> state_;
    bool cancelOnDestroy_ = false;
};

enum class TimeBase { Scaled, Unscaled, Realtime };

/// What a suspended routine waits for; checked in the routine phase of each frame.
enum class WaitKind : uint8_t { None, NextFrame, Time, Until, While, EndOfFrame, FixedStep, External, Ready };

/// A generation-checked reference to a routine, safe to keep after it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineState* s);  // NOLINT
    bool IsRunning() const;
    RoutineState* Get() const { return IsRunning() ? state_ : nullptr; }
    /// Stops it when still running.
    void Stop() const;
    /// Marks an externally waiting routine ready to resume (a completion arrived).
    void Wake() const;

private:
    RoutineState* state_ = nullptr;
    uint32_t generation_ = 0;
};

namespace detail {

struct PromiseBase {
    RoutineState* routine = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() noexcept {}
};

}  // namespace detail

/// The one coroutine type of the engine, for component routines and awaitable tasks alike.
/// Lazy: it runs when started (`Behaviour::StartCoroutine`, `Engine::RunTask`) or awaited by
/// another task. Awaiting a task runs it inside the awaiting routine and yields its result;
/// its exception passes to the awaiter.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error != nullptr; }
    /// The result of a completed task (rethrows its exception). Reading it earlier is a
    /// programmer error (an assertion).
    decltype(auto) Result() {
        TAVRICK_ASSERT(IsCompleted(), "Task::Result read before the task finished");
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        if constexpr (!std::is_void_v<T>) return *handle_.promise().value;
    }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            h.promise().routine = parent.promise().routine;
            h.promise().continuation = parent;
            return h;
        }
        T await_resume() {
            if (!h) {
                if constexpr (std::is_void_v<T>) return;
                else throw std::runtime_error("awaited an empty task");
            }
            if (h.promise().error) std::rethrow_exception(h.promise().error);
            if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

    /// Gives up ownership (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle() const { return handle_; }

private:
    void Destroy();
    Handle handle_;
};

/// One running chain of coroutines: a root task and whatever it awaits. Pooled by the
/// scheduler; a handle keeps the generation so a stale one reads as finished.
class RoutineState {
public:
    bool IsRunning() const { return active_ && !stopRequested_; }
    const std::string& MethodName() const { return methodName_; }

private:
    friend class RoutineScheduler;
    friend struct WaitAwaiter;
    friend class RoutineHandle;
    Task<void>::Handle root_;  // the root task's frame
    std::coroutine_handle<> leaf_;
    Ref<Behaviour> ownerRef_;
    Behaviour* owner_ = nullptr;  // bound behaviour, or null for free-running tasks
    std::string methodName_;
    std::function<bool()> predicate_;
    CancellationToken token_;
    double wakeAt_ = 0;
    int64_t frame_ = 0;
    uint32_t generation_ = 0;
    WaitKind wait_ = WaitKind::None;
    TimeBase timeBase_ = TimeBase::Scaled;
    bool ownsRoot_ = true;
    bool active_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
    bool done_ = false;
};

/// Runs `task` as a routine not bound to any behaviour: first step now, the rest in later
/// frames. Exceptions are logged. The returned handle can stop it.
RoutineHandle RunTask(Task<void> task);

/// Starts a routine bound to `owner` (stops with it); null owner runs free.
RoutineHandle StartRoutine(Task<void> task, Behaviour* owner, std::string_view methodName = {});

namespace detail {
void ReleaseTaskFrame(std::coroutine_handle<> h);
}

template <class T>
void Task<T>::Destroy() {
    if (handle_) {
        detail::ReleaseTaskFrame(handle_);
        handle_.destroy();
        handle_ = {};
    }
}

// ---- Awaiters -------------------------------------------------------------------------------

/// Suspends the awaiting routine until the scheduler finds its wait satisfied.
struct WaitAwaiter {
    WaitKind kind;
    TimeBase timeBase = TimeBase::Scaled;
    double seconds = 0;
    std::function<bool()> predicate;
    CancellationToken token;

    bool await_ready() {
        if (token.IsCancellationRequested()) return true;
        if (kind == WaitKind::Until) return predicate && predicate();
        if (kind == WaitKind::While) return !predicate || !predicate();
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(h.promise().routine, h);
    }
    void await_resume() const { token.ThrowIfCancellationRequested(); }

private:
    void Suspend(RoutineState* routine, std::coroutine_handle<> h);
};

/// Resumes in the next frame's routine phase.
inline WaitAwaiter NextFrame(CancellationToken token = {}) { return {WaitKind::NextFrame, {}, 0, {}, token}; }
/// Resumes after the frame's late update, before deferred destroys.
inline WaitAwaiter EndOfFrame(CancellationToken token = {}) { return {WaitKind::EndOfFrame, {}, 0, {}, token}; }
/// Resumes after the next fixed step.
inline WaitAwaiter FixedStep(CancellationToken token = {}) { return {WaitKind::FixedStep, {}, 0, {}, token}; }
/// Waits game (scaled) seconds: stands still while the time scale is 0.
inline WaitAwaiter WaitForSeconds(double s, CancellationToken token = {}) {
    return {WaitKind::Time, TimeBase::Scaled, s, {}, token};
}
/// Waits unscaled frame time: runs on at time scale 0, stands still while paused.
inline WaitAwaiter WaitForSecondsUnscaled(double s, CancellationToken token = {}) {
    return {WaitKind::Time, TimeBase::Unscaled, s, {}, token};
}
/// Waits real time since start-up, as the wall clock runs.
inline WaitAwaiter WaitForSecondsRealtime(double s, CancellationToken token = {}) {
    return {WaitKind::Time, TimeBase::Realtime, s, {}, token};
}
inline WaitAwaiter Delay(double s, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) {
    return {WaitKind::Time, base, s, {}, token};
}
// Predicates that capture anything with a destructor (a `Ref`, a string, a shared pointer) must
// be named before the `co_await`: g++ 12 destroys a lambda temporary inside a co_await expression
// twice (`co_await WaitUntil([self] {...})` releases `self` once too often).

/// Resumes once `pred` is true (checked now, then once a frame).
inline WaitAwaiter WaitUntil(std::function<bool()> pred, CancellationToken token = {}) {
    return {WaitKind::Until, {}, 0, std::move(pred), token};
}
/// Resumes once `pred` is false.
inline WaitAwaiter WaitWhile(std::function<bool()> pred, CancellationToken token = {}) {
    return {WaitKind::While, {}, 0, std::move(pred), token};
}

/// A completion that code outside coroutines sets; routines await it.
template <class T = void>
class TaskCompletionSource {
    struct State {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<RoutineHandle> waiters;
    };

public:
    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    template <class U = T>
    void SetResult(U&& v) requires(!std::is_void_v<T>) {
        if (state_->done) return;
        state_->value.emplace(std::forward<U>(v));
        Complete();
    }
    void SetResult() requires(std::is_void_v<T>) {
        if (state_->done) return;
        state_->value.emplace(true);
        Complete();
    }
    void SetException(std::exception_ptr e) {
        if (state_->done) return;
        state_->error = e;
        Complete();
    }
    void SetCanceled() { SetException(std::make_exception_ptr(OperationCanceledException())); }
    bool IsCompleted() const { return state_->done; }

    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const noexcept { return s->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            SuspendExternal(h.promise().routine, h);
            s->waiters.emplace_back(h.promise().routine);
        }
        T await_resume() {
            if (s->error) std::rethrow_exception(s->error);
            if constexpr (!std::is_void_v<T>) return *s->value;
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }
    /// A task that completes with this source. It keeps the source's state alive itself, so the
    /// source object may go before the task runs.
    Task<T> AsTask() const { return Await(state_); }

private:
    static Task<T> Await(std::shared_ptr<State> s) {
        // A named awaiter: g++ 12 mishandles temporaries in `co_return co_await`.
        Awaiter awaiter{std::move(s)};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            T value = co_await awaiter;
            co_return value;
        }
    }
    void Complete() {
        state_->done = true;
        auto waiters = std::move(state_->waiters);
        for (auto& w : waiters) w.Wake();
    }
    std::shared_ptr<State> state_;
};

/// Marks the routine as waiting for an outside completion (`RoutineHandle::Wake`).
void SuspendExternal(RoutineState* routine, std::coroutine_handle<> h);

/// Runs the tasks side by side and completes when all have; the first failure is rethrown
/// after all ended. Stopping the awaiting routine stops them all.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

template <class... Ts>
Task<void> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<void>> all;
    (all.push_back([](Task<Ts> t) -> Task<void> { co_await t; }(std::move(tasks))), ...);
    co_await WhenAll(std::move(all));
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<void>> wrappers;
    std::vector<std::optional<T>> results(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        wrappers.push_back([](Task<T>& t, std::optional<T>& out) -> Task<void> {
            out.emplace(co_await t);
        }(tasks[i], results[i]));
    }
    co_await WhenAll(std::move(wrappers));
    std::vector<T> out;
    out.reserve(results.size());
    for (auto& r : results) out.push_back(std::move(*r));
    co_return out;
}

/// A task that is already complete.
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}
inline Task<void> CompletedTask() { co_return; }

}  // namespace Engine
