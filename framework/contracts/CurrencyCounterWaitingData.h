#pragma once

namespace Tavrick::Currency {

/// The wallet's record of a currency counter that waits for flying icons before it counts:
/// the flight says when the counter starts counting and when each icon arrives.
class CurrencyCounterWaitingData {
public:
    virtual ~CurrencyCounterWaitingData() = default;
    /// The counter starts counting to its new value over `time` seconds.
    virtual void StartTriggerCallback(float time) = 0;
    /// One icon has arrived.
    virtual void StepArrivedTriggerCallback() = 0;
};

}  // namespace Tavrick::Currency
