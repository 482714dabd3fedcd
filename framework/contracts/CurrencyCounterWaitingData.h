#pragma once

#include <functional>
#include <string>

namespace Tavrick::Currency {

/// One held-back update of a currency counter: the counter keeps showing its old number while
/// an animation (a flight of icons, mostly) carries the change to it. The counter makes the
/// record with its callbacks; whoever drives the animation says when counting starts, when each
/// icon arrives, or that the update will not come.
class CurrencyCounterWaitingData {
public:
    using DataAction = std::function<void(CurrencyCounterWaitingData&)>;
    using Action = std::function<void()>;

    CurrencyCounterWaitingData() = default;
    /// `stepArrived` may be empty (a counter asked for no animation); so may `cancel`.
    CurrencyCounterWaitingData(DataAction start, Action stepArrived, DataAction cancel, int id, std::string reason)
        : _startCallbackAction(std::move(start)),
          _stepArrivedCallbackAction(std::move(stepArrived)),
          _cancelAction(std::move(cancel)),
          _id(id),
          _reason(std::move(reason)) {}
    CurrencyCounterWaitingData(const CurrencyCounterWaitingData&) = delete;
    CurrencyCounterWaitingData& operator=(const CurrencyCounterWaitingData&) = delete;

    /// Stores `time` in `Time` and starts the counter counting over it.
    void StartTriggerCallback(float time) {
        Time = time;
        if (_startCallbackAction) _startCallbackAction(*this);
    }
    /// One icon has arrived: the counter's arrival effect (nothing without animation).
    void StepArrivedTriggerCallback() {
        if (_stepArrivedCallbackAction) _stepArrivedCallbackAction();
    }
    void SetAmount(int amount) { Amount = amount; }
    /// The update will not come: the counter drops it.
    void Cancel() {
        if (_cancelAction) _cancelAction(*this);
    }

    /// The number of updates pending on the counter when this one was made (not unique).
    int Id() const { return _id; }
    const std::string& Reason() const { return _reason; }

    /// The amount this update stands for (0 until set).
    int Amount = 0;
    /// Seconds the counting lasts; set by the start trigger.
    float Time = 0.0f;

private:
    DataAction _startCallbackAction;
    Action _stepArrivedCallbackAction;
    DataAction _cancelAction;
    int _id = 0;
    std::string _reason;
};

}  // namespace Tavrick::Currency
