#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Currency {

/// Named display rates: an amount of one currency set against amounts of others.
class CurrencyExchangerServiceConfig : public ServiceConfig {
public:
    struct CurrencyConfig {
        /// A currency's member name.
        std::string UniqueID;
        int Value = 0;
        TAVRICK_RECORD(UniqueID, Value)
    };
    struct CurrencyExchangeRate {
        std::string Name;
        CurrencyConfig FromCurrency;
        std::vector<CurrencyConfig> ToCurrency;
        TAVRICK_RECORD(Name, FromCurrency, ToCurrency)
    };

    std::vector<CurrencyExchangeRate> Currency;

    TAVRICK_ASSET_RECORD(ServiceConfig, Currency)
};

/// Holds the display rates the shop shows; changes no balance.
class CurrencyExchangerService : public ServiceWithConfigOf<CurrencyExchangerServiceConfig> {
    TAVRICK_SERVICE_BIND(CurrencyExchangerService)

public:
    /// The first rate of that name, or null (with an error).
    const CurrencyExchangerServiceConfig::CurrencyExchangeRate* GetExchangeRate(const std::string& name) const;
};

}  // namespace Tavrick::Currency
