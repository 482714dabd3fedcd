#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Currency {

/// The configuration of `CurrencyRefillService`: one row per refilling currency.
class CurrencyRefillServiceConfig : public ServiceConfig {
public:
    struct CurrencyRefillConfig {
        /// The `CURRENCY` member's name.
        std::string _currency;
        /// Minutes per step.
        int RefillMinuteInterval = 1;
        /// Amount of one step.
        int RefillCurrencyValue = 1;
        /// Refills happen only while the balance is below it.
        int RefillCurrencyMax = 10;

        /// `_currency` converted, case ignored, at every read.
        std::optional<CURRENCY> Currency() const;

        TAVRICK_RECORD(_currency, RefillMinuteInterval, RefillCurrencyValue, RefillCurrencyMax)
    };

    std::vector<CurrencyRefillConfig> ReffiledCurrencies;

    /// The first row of that currency, or null.
    const CurrencyRefillConfig* GetRefillConfigOfCurrency(std::optional<CURRENCY> currency) const;

    TAVRICK_ASSET_RECORD(ServiceConfig, ReffiledCurrencies)
};

/// The save member "CurrencyRefill": when each currency last refilled, as local date-time text.
struct CurrencyRefillServiceSaveVO {
    struct CurrencyRefilledTime {
        CURRENCY Currency = CURRENCY::Noads;
        std::string LastReffiledTime;

        TAVRICK_RECORD(Currency, LastReffiledTime)
    };

    /// One entry per currency at most, in the order the currencies first got a time.
    std::vector<CurrencyRefilledTime> LastReffiledTimes;

    /// Sets the currency's entry to now, appending one when there is none.
    void SetRefillTimeToNow(std::optional<CURRENCY> currency);
    /// The parsed time of the currency's entry; now when there is none or it does not parse.
    Engine::DateTime GetLastRefillDate(std::optional<CURRENCY> currency);
    /// The entry's parsed time; none without an entry or with an unreadable one. A time after now
    /// (the clock was put back) reads as now and the entry is rewritten so (`rewritten`).
    std::optional<Engine::DateTime> StoredRefillDate(std::optional<CURRENCY> currency,
                                                     bool* rewritten = nullptr);
    bool HasEntry(std::optional<CURRENCY> currency) const;

    TAVRICK_RECORD(LastReffiledTimes)
};

}  // namespace Tavrick::Currency
