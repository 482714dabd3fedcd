#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {

class Transform;

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };
/// "None", "Succeeded" or "Failed".
const char* AsyncOperationStatusName(AsyncOperationStatus status);

namespace detail {

/// One load or instantiation, shared by every handle to it.
struct AssetOperation {
    enum class Kind { Load, LoadAll, Instantiate };
    uint64_t id = 0;
    Kind kind = Kind::Load;
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    std::vector<Ref<Object>> results;
    std::string error;
    int framesLeft = 1;
    TaskCompletionSource<void> completion;
    Event<> completed;  // the `Completed` callbacks, raised once

    // What was asked.
    std::string typeName;
    std::function<bool(Object*)> accepts;  // whether an asset is of the asked type
    std::function<void(Object*)> perItem;  // label loads: called for each asset found
    Ref<Transform> parent;
    bool hadParent = false;
    bool worldSpace = false;
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
};

/// Logs the exception that a completion callback of `op` threw (the one being handled).
void ReportCompletionException(const AssetOperation& op);

}  // namespace detail

/// A handle to an addressable operation. `R` is what it yields: `T*` for a load or an
/// instantiation, `std::vector<T*>` for a load by label. Cheap to copy; all copies share the
/// operation. Operations complete on a later frame (the input phase), never inside the call
/// that started them. A failed operation stays valid (its error is kept) until released.
template <class R>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}
    template <class U>
    AsyncOperationHandle(const AsyncOperationHandle<U>& other) : op_(other.Operation()) {}  // NOLINT: retyping

    /// Made by the asset system and not yet released.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return op_ && op_->done; }
    AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    /// Why it failed ("" when it did not).
    std::string OperationException() const { return op_ ? op_->error : std::string(); }
    /// The asset, instance or list; null / empty until it succeeded, and after release.
    R Result() const {
        if constexpr (std::is_pointer_v<R>) {
            using T = std::remove_pointer_t<R>;
            if (!IsValid() || op_->status != AsyncOperationStatus::Succeeded || op_->results.empty()) return nullptr;
            return dynamic_cast<T*>(op_->results.front().Get());
        } else {
            using T = std::remove_pointer_t<typename R::value_type>;
            R out;
            if (!IsValid() || op_->status != AsyncOperationStatus::Succeeded) return out;
            for (const Ref<Object>& r : op_->results)
                if (T* t = dynamic_cast<T*>(r.Get())) out.push_back(t);
            return out;
        }
    }

    /// Calls `fn` when the operation completes; at once when it already has. Keep the token:
    /// dropping it unsubscribes.
    Subscription Completed(std::function<void(AsyncOperationHandle<R>)> fn) {
        if (!op_ || !fn) return {};
        if (op_->done) {
            fn(*this);
            return {};
        }
        // The callback holds a weak reference: a handle in it would keep the operation alive forever.
        std::weak_ptr<detail::AssetOperation> weak = op_;
        return op_->completed.Subscribe([weak, fn = std::move(fn)] {
            auto op = weak.lock();
            if (!op) return;
            // A throw is logged and the other callbacks still run.
            try {
                fn(AsyncOperationHandle<R>(op));
            } catch (...) {
                detail::ReportCompletionException(*op);
            }
        });
    }

    /// `co_await handle` inside an engine task resumes once the operation completed and yields
    /// its result (null or empty on failure; it never throws).
    struct Awaiter {
        TaskCompletionSource<void>::Awaiter inner;
        AsyncOperationHandle<R> handle;
        bool await_ready() const noexcept { return !handle.op_ || inner.await_ready(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            inner.await_suspend(h);
        }
        R await_resume() {
            if (handle.op_) inner.await_resume();
            return handle.Result();
        }
    };
    Awaiter operator co_await() const {
        TaskCompletionSource<void> none;
        return Awaiter{op_ ? op_->completion.operator co_await() : none.operator co_await(), *this};
    }
    /// A task that completes with the operation and yields its result.
    Task<R> AsTask() const {
        AsyncOperationHandle<R> self = *this;
        co_return co_await self;
    }

    const std::shared_ptr<detail::AssetOperation>& Operation() const { return op_; }
    bool operator==(const AsyncOperationHandle& o) const { return op_ == o.op_; }

private:
    template <class>
    friend class AsyncOperationHandle;
    std::shared_ptr<detail::AssetOperation> op_;
};

}  // namespace Engine
