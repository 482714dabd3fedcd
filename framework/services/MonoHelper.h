#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/services/IUpdate.h"
#include "framework/services/MonoInstance.h"

namespace Engine {
class Behaviour;
class RoutineState;
}  // namespace Engine

namespace Tavrick {

/// The cancel handle of one `MonoHelper::DelayCallback` call; copies share the call. An empty
/// handle (the default, or a call that was refused) cancels nothing and is never pending.
class DelayHandle {
public:
    DelayHandle() = default;
    /// The call will not run (no effect once it ran).
    void Cancel() {
        if (_state) _state->cancelled = true;
    }
    /// Scheduled, neither run nor cancelled yet.
    bool IsPending() const { return _state && !_state->cancelled && !_state->ran; }

private:
    friend class MonoHelper;
    struct State {
        bool cancelled = false;
        bool ran = false;
    };
    explicit DelayHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

/// Gives plain classes per-frame calls, routines, repeating timers, delayed calls and the pause
/// notice through one persistent `MonoInstance`. Every operation but `Initialize` first checks
/// `IsInitialized()` and does nothing (returns null) when that is false. Main thread only.
class MonoHelper {
public:
    MonoHelper() = delete;

    /// Finds a `MonoInstance` among the loaded objects or creates "MonoGameHelper" with one
    /// ("MonoHelper Initialized!"). Idempotent while the object lives; after it was destroyed
    /// it creates it again.
    static void Initialize();
    /// True when initialised and the persistent component exists; otherwise warns
    /// "MonoHelper not Initialized!".
    static bool IsInitialized();

    /// One call after `delay` seconds of unscaled time; never in the current frame. The handle
    /// cancels it (keep it where an owner's later state could make the call wrong).
    static DelayHandle DelayCallback(float delay, std::function<void()> callback);
    static void AddOnUpdate(IUpdate* listener);
    static void RemoveFromUpdate(IUpdate* listener);
    /// A timer that calls once after the interval (whole seconds) and then disposes itself.
    static void AddTimerOnce(Engine::TimeSpan interval, std::function<void()> callback,
                             bool unscaledTime = false);
    /// A repeating timer of the interval's whole seconds (under one second: every frame). A
    /// non-empty id replaces the running timer with that id. Dispose the result to stop it.
    static std::shared_ptr<MonoInstance::Timer> AddTimer(Engine::TimeSpan interval,
                                                         std::function<void()> callback,
                                                         const std::string& id = {},
                                                         bool unscaledTime = false);
    static void StopTimer(const std::string& id);

    /// Runs a routine on the persistent component (first step now). Null when refused.
    static Engine::RoutineState* StartCoroutine(Engine::Task<void> routine, std::string_view methodName = {});
    static void StopCoroutine(Engine::RoutineState* routine);
    static void StopCoroutine(std::string_view methodName);
    static void StopAllCoroutines();
    /// Runs the routine on the persistent component; `callback` gets null when it ended, or the
    /// exception that ended it.
    static Engine::RoutineState* StartSafeCoroutine(Engine::Task<void> routine,
                                                    std::function<void(std::exception_ptr)> callback);
    /// The same guard, with the routine running on (and stopping with) `component`.
    static Engine::RoutineState* StartSafeCoroutineEx(Engine::Behaviour* component,
                                                      Engine::Task<void> routine,
                                                      std::function<void(std::exception_ptr)> onError);

    /// The persistent component, or null.
    static MonoInstance* Instance();
    /// Forgets the component and the initialised flag. Test fixtures call it in SetUp.
    static void ResetForTests();

private:
    static inline Engine::Ref<MonoInstance> _instance;
    static inline bool _isInitialized = false;
};

}  // namespace Tavrick
