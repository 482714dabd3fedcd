#pragma once

#include "engine/core/Record.h"

namespace Tavrick {

/// The week counter (save record "week-leveldata"): five days to a week, one day per won level.
/// A fresh start has week 1, day 0.
struct WeekLevelData {
    static constexpr int kDaysInWeek = 5;

    int currentWeek = 1;
    int currentDay = 0;

    TAVRICK_RECORD(currentWeek, currentDay)
};

}  // namespace Tavrick
