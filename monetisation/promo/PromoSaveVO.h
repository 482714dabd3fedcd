#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Promo {

/// A count per promotion id.
struct CounterVO {
    std::string Key;
    int Value = 0;
    TAVRICK_RECORD(Key, Value)
};

/// A local date and time per promotion id, written as decimal ticks (older saves hold culture
/// texts, which are still read).
struct DateVO {
    std::string Key;
    std::string Value;
    TAVRICK_RECORD(Key, Value)
};

/// The scheduler's save member "promo". Each list holds at most one entry per key.
struct PromoSaveVO {
    /// First run, decimal ticks of local time.
    std::string InstallDate;
    std::vector<CounterVO> CompleteCounters;
    /// Start of the current active period.
    std::vector<DateVO> StartDates;
    /// Last completion.
    std::vector<DateVO> CompleteDates;
    TAVRICK_RECORD(InstallDate, CompleteCounters, StartDates, CompleteDates)
};

}  // namespace Tavrick::Promo
