/*
 * Drives callbacks registered by other code from the engine's frame and pause events. Callbacks
 * may change the very vectors being walked, so the walks go by index, and delayed calls added
 * meanwhile are parked in a second list. Finished delayed calls and disposed timers are first only
 * marked, and the walk that meets them removes them. Exceptions from these walks end in one shared
 * logger, so one failing callback does not stop the others.
 */
#include "framework/services/MonoInstance.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Tavrick {

namespace {

// Call it only from inside a catch block: the bare throw below re-raises the exception being
// handled to learn its type, and with none in flight it would end the process through
// std::terminate.
void LogCallbackException(const char* what, const Engine::Object* context) {
    std::string message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    Engine::Debug::LogException(std::string("MonoInstance: exception in ") + what + ": " + message, context);
}

}  // namespace

// ---- Timer ----------------------------------------------------------------------------------

MonoInstance::Timer::Timer(int64_t interval, std::function<void()> callback, std::string id, bool autoDispose,
                           bool useUnscaledTime)
    : Id(std::move(id)),
      AutoDispose(autoDispose),
      UseUnscaledTime(useUnscaledTime),
      _interval(interval),
      _callback(std::move(callback)),
      disposed_(!_callback) {}  // a timer without a callback is disposed from the start

std::string MonoInstance::Timer::ToString() const {
    // The longest text is 39 characters: a prefix of 16, up to 20 for an int64_t with its sign,
    // and ".00".
    char buf[64];
    std::snprintf(buf, sizeof buf, "Timer: interval:%.2f", static_cast<double>(_interval));
    return buf;
}

void MonoInstance::Timer::Tick(float deltaTime) {
    _ticker += deltaTime;
    if (_ticker < static_cast<float>(_interval)) return;
    // Subtracting instead of zeroing carries the overshoot into the next period: with interval 5,
    // a ticker of 4.9 plus 0.2 fires and keeps about 0.1. A tick fires at most once, so after a
    // 3.5 second frame a one-second timer keeps 2.5 and catches up one call per frame.
    _ticker -= static_cast<float>(_interval);
    // A one-shot timer is spent even when its callback throws.
    struct SpendOnExit {
        Timer& t;
        // Runs during stack unwinding too, before the exception reaches the handler in RunTimers.
        ~SpendOnExit() {
            if (t.AutoDispose) t.disposed_ = true;
        }
    } spend{*this};
    if (_callback) _callback();
}

// ---- MonoInstance ---------------------------------------------------------------------------

MonoInstance::MonoInstance() : _timers(2) {}

void MonoInstance::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
}

// RunDelayCalls holds a reference into _delayCalls while a callback runs. A push_back there could
// reallocate the vector and destroy the function being executed, hence the separate list during
// the walk.
void MonoInstance::AddDelayCall(DelayCallData call) {
    (_walkingDelayCalls ? _delayCallsAdded : _delayCalls).push_back(std::move(call));
}

// Duplicates are kept: a listener added twice is called twice per frame and needs two removals.
void MonoInstance::AddToUpdate(IUpdate* listener) {
    _updateListeners.emplace_back(listener);
}

void MonoInstance::RemoveFromUpdate(IUpdate* listener) {
    auto it = std::find_if(_updateListeners.begin(), _updateListeners.end(),
                           [&](const Engine::Ref<IUpdate>& r) { return r.Get() == listener; });
    if (it != _updateListeners.end()) _updateListeners.erase(it);
    std::erase_if(_updateListeners, [](const Engine::Ref<IUpdate>& r) { return !r; });
}

std::shared_ptr<MonoInstance::Timer> MonoInstance::AddTimer(std::shared_ptr<Timer> timer) {
    auto freeSlot = std::find(_timers.begin(), _timers.end(), nullptr);
    if (freeSlot != _timers.end()) {
        *freeSlot = timer;
    } else {
        // Going from 2 full slots to 4 puts the new timer in slot 3 and leaves slot 2 free for the
        // next one. A timer added from a timer callback into a slot below the walk's index still
        // ticks in this frame; one in a higher slot waits for the next.
        _timers.resize(_timers.size() * 2);
        _timers.back() = timer;
    }
    return timer;
}

void MonoInstance::DisposeTimer(const std::string& id) {
    if (id.empty()) return;
    for (auto& slot : _timers) {
        // A timer disposed earlier this frame still sits in its slot; it is not the running one.
        if (slot && !slot->IsDisposed() && slot->Id == id) {
            // Only marks the timer; RunTimers frees the slot when it next reaches it.
            slot->Dispose();
            Engine::Debug::Log("Timer stopped: " + id);
            return;
        }
    }
}

// Both parameters are taken by value so that the coroutine frame owns them across suspensions.
Engine::Task<void> MonoInstance::RunThrowingIterator(Engine::Task<void> routine,
                                                     std::function<void(std::exception_ptr)> done) {
    std::exception_ptr error;
    try {
        co_await routine;
    } catch (...) {
        error = std::current_exception();
    }
    // Called outside the try block, so an exception thrown by done itself is not caught here and
    // does not cause a second call.
    if (done) done(error);
}

void MonoInstance::AddPauseFocusListener(IPauseFocusChanged* listener) {
    _pauseFocusListeners.emplace_back(listener);
}

void MonoInstance::RemovePauseFocusListeners(IPauseFocusChanged* listener) {
    auto it = std::find_if(_pauseFocusListeners.begin(), _pauseFocusListeners.end(),
                           [&](const Engine::Ref<IPauseFocusChanged>& r) { return r.Get() == listener; });
    if (it != _pauseFocusListeners.end()) _pauseFocusListeners.erase(it);
}

// The order is visible to callers: a timer or listener added by a delayed call already runs in
// this frame, while a delayed call added by a timer or listener is first examined in the next one.
void MonoInstance::Update() {
    RunDelayCalls();
    RunTimers();
    RunListeners();
}

void MonoInstance::RunDelayCalls() {
    if (_delayCalls.empty()) return;
    const float now = static_cast<float>(Engine::Time::unscaledTime);
    _walkingDelayCalls = true;
    // By index: a callback may add calls, which wait in `_delayCallsAdded` until the walk ends.
    for (size_t i = 0; i < _delayCalls.size(); ++i) {
        DelayCallData& call = _delayCalls[i];
        // The comparison is strict, so a call whose time equals now waits for a later frame.
        if (call._isInvoked || !(call._delayTime < now)) continue;
        // Marked before the call, so a callback that throws is still erased below and not retried.
        call._isInvoked = true;
        try {
            if (call._delayCallback) call._delayCallback();
        } catch (...) {
            LogCallbackException("a delayed call", this);
        }
    }
    _walkingDelayCalls = false;
    // Erasing waits until the walk is over, because removing entries earlier would shift the
    // indexes and the reference in use.
    std::erase_if(_delayCalls, [](const DelayCallData& c) { return c._isInvoked; });
    if (!_delayCallsAdded.empty()) {
        for (auto& c : _delayCallsAdded) _delayCalls.push_back(std::move(c));
        _delayCallsAdded.clear();
    }
}

void MonoInstance::RunTimers() {
    for (size_t i = _timers.size(); i-- > 0;) {
        if (i >= _timers.size() || !_timers[i]) continue;
        // Holding the timer keeps it alive through its own callback.
        std::shared_ptr<Timer> timer = _timers[i];
        // A timer disposed since its last tick is not called again; it goes straight to the
        // release below.
        if (!timer->IsDisposed()) {
            try {
                timer->Tick(timer->UseUnscaledTime ? Engine::Time::unscaledDeltaTime
                                                   : Engine::Time::deltaTime);
            } catch (...) {
                LogCallbackException("a timer", this);
            }
        }
        if (timer->IsDisposed()) {
            // Whoever added the timer may still hold it, so the callback is dropped explicitly to
            // release what it captured.
            timer->_callback = nullptr;
            // The callback may have changed the slots, so the slot is cleared only if it still
            // holds this timer.
            if (i < _timers.size() && _timers[i] == timer) _timers[i].reset();
        }
    }
}

void MonoInstance::RunListeners() {
    // Backwards by index, without a copy: a listener may remove itself (or others) in its call.
    for (size_t i = _updateListeners.size(); i-- > 0;) {
        if (i >= _updateListeners.size()) continue;  // entries above were removed during a call
        IUpdate* listener = _updateListeners[i].Get();
        if (!listener) {
            _updateListeners.erase(_updateListeners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        try {
            listener->OnUpdate();
        } catch (...) {
            LogCallbackException("a per-frame listener", this);
        }
    }
}

void MonoInstance::OnApplicationPause(bool paused) {
    // Set before the walk so that listeners asking Paused() see the new state.
    _paused = paused;
    // The size is read again on each pass, so a listener appended during the walk is notified as
    // well. Dead entries are skipped but stay in the list.
    for (size_t i = 0; i < _pauseFocusListeners.size(); ++i) {
        IPauseFocusChanged* listener = _pauseFocusListeners[i].Get();
        if (!listener) continue;
        try {
            listener->OnPaused(paused);
        } catch (...) {
            LogCallbackException("a pause listener", this);
        }
    }
    Engine::Debug::Log(std::string("Application pause changed: ") + (paused ? "True" : "False"));
}

void MonoInstance::OnApplicationQuit() {
    Engine::Debug::Log("On App QUit");
}

// Pending delayed calls are dropped without running, which also releases whatever their callbacks
// captured.
void MonoInstance::OnDestroy() {
    _updateListeners.clear();
    _pauseFocusListeners.clear();
    _delayCalls.clear();
    _delayCallsAdded.clear();
}

}  // namespace Tavrick
