#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick {

/// One configured promotion. Field names are the data's keys; the first letter of
/// `АfterCompletePromo` is the Cyrillic capital A (U+0410), as the data spells it.
struct PromoConfig {
    std::string PromoID;
    /// Name of the `POPUP` member whose popup shows the promotion.
    std::string PopupID;
    int Priority = 0;
    /// Names of the `PLACE` members at which the promotion is considered.
    std::vector<std::string> Placements;
    bool OneTimeForSession = false;
    int MinSecAfterStartSession = 0;
    int MinDaysAfterInstall = 0;
    int MaxDaysAfterInstall = 0;
    int MaxCompleteCount = 0;
    int CompleteCounterResetDays = 0;
    std::vector<std::string> IapProducts;
    /// "dd/MM".
    std::string StartDate;
    std::string EndDate;
    /// English day names, exact case.
    std::vector<std::string> Weekdays;
    /// Minutes; above 0 the promotion is timed.
    int ActivePeriod = 0;
    /// Hours.
    int ShowInterval = 0;
    std::string АfterCompletePromo;
    std::string AfterEndedPomo;
    std::string MainPromoBanner;
    std::string ShopPromoBanner;
    std::vector<Currency::CurrencyReward> MinCurrency;
    std::vector<Currency::CurrencyReward> MaxCurrency;
    std::string CustomSettings;
    std::string CustomPromoBehavior;
    std::vector<std::string> DontShowAfterPromo;
    std::vector<std::string> ShowOnlyAfterThisPromo;

    TAVRICK_RECORD(PromoID, PopupID, Priority, Placements, OneTimeForSession, MinSecAfterStartSession,
                   MinDaysAfterInstall, MaxDaysAfterInstall, MaxCompleteCount, CompleteCounterResetDays,
                   IapProducts, StartDate, EndDate, Weekdays, ActivePeriod, ShowInterval, АfterCompletePromo,
                   AfterEndedPomo, MainPromoBanner, ShopPromoBanner, MinCurrency, MaxCurrency, CustomSettings,
                   CustomPromoBehavior, DontShowAfterPromo, ShowOnlyAfterThisPromo)
};

}  // namespace Tavrick
