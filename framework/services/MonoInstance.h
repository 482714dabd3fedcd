#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/services/IUpdate.h"

namespace Tavrick {

/// The persistent component behind `MonoHelper`, on the object "MonoGameHelper". Its frame step
/// runs the due delayed calls, then the timers (last slot first), then the per-frame listeners
/// (newest first). A callback that throws is logged and the rest of the step still runs.
class MonoInstance final : public Engine::Behaviour {
public:
    /// A repeating whole-second timer; disposing it stops it. Held by its slot and by whoever
    /// added it.
    class Timer {
    public:
        Timer(int64_t interval, std::function<void()> callback, std::string id, bool autoDispose,
              bool useUnscaledTime);

        std::string Id;  // the replacement key; empty: none
        bool AutoDispose = false;
        bool UseUnscaledTime = false;

        void Dispose() { disposed_ = true; }
        bool IsDisposed() const { return disposed_; }
        int64_t Interval() const { return _interval; }
        /// "Timer: interval:5.00".
        std::string ToString() const;

    private:
        friend class MonoInstance;
        void Tick(float deltaTime);

        int64_t _interval;
        std::function<void()> _callback;
        float _ticker = 0.0f;
        // Disposal only marks the timer: a callback may stop its own timer while it runs, so the
        // callback itself is released when the slot is freed.
        bool disposed_ = false;
    };

    /// A one-shot call, due once the unscaled time passed `_delayTime`.
    class DelayCallData {
    public:
        DelayCallData(std::function<void()> callback, float delayTime)
            : _delayCallback(std::move(callback)), _delayTime(delayTime) {}
        bool IsInvoked() const { return _isInvoked; }

    private:
        friend class MonoInstance;
        std::function<void()> _delayCallback;
        float _delayTime;
        bool _isInvoked = false;
    };

    MonoInstance();

    void AddDelayCall(DelayCallData call);
    void AddToUpdate(IUpdate* listener);
    /// Removes one registration of the listener and drops entries whose listener died.
    void RemoveFromUpdate(IUpdate* listener);
    /// Puts the timer in the first free slot, doubling the slots when none is free.
    std::shared_ptr<Timer> AddTimer(std::shared_ptr<Timer> timer);
    /// Disposes the first running timer with that id ("Timer stopped: " + id); empty id: nothing.
    void DisposeTimer(const std::string& id);
    /// A routine that runs `routine` and then calls `done` with null, or with the exception that
    /// ended it.
    static Engine::Task<void> RunThrowingIterator(Engine::Task<void> routine,
                                                  std::function<void(std::exception_ptr)> done);
    void AddPauseFocusListener(IPauseFocusChanged* listener);
    /// Removes one registration when present.
    void RemovePauseFocusListeners(IPauseFocusChanged* listener);

    bool Paused() const { return _paused; }
    /// Slot count, for diagnostics and tests of the slot rule.
    size_t TimerSlotCount() const { return _timers.size(); }
    /// The timer in a slot, or null when the slot is free.
    const Timer* TimerInSlot(size_t slot) const {
        return slot < _timers.size() ? _timers[slot].get() : nullptr;
    }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void RunDelayCalls();
    void RunTimers();
    void RunListeners();

    bool _paused = false;
    std::vector<DelayCallData> _delayCalls;
    // Calls added while the delayed calls are being walked; they join after the walk.
    std::vector<DelayCallData> _delayCallsAdded;
    bool _walkingDelayCalls = false;
    std::vector<Engine::Ref<IUpdate>> _updateListeners;
    std::vector<Engine::Ref<IPauseFocusChanged>> _pauseFocusListeners;
    std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace Tavrick
