#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Currency {

/// The wallet's configuration ("ServiceConfigs/CurrencyService"): the currencies in the order
/// of their balances in memory and in the save.
class CurrencyServiceConfig : public ServiceConfig {
public:
    struct CurrencyConfig {
        /// A `CURRENCY` member's name, case ignored.
        std::string UniqueID;
        /// A new player's balance (and that of every slot the save does not fill).
        int DefaultValue = 0;
        /// What views put before an amount of this currency.
        std::string BonusPrefix;
        /// No icon asset: the icon address is empty.
        bool NoIcon = false;

        TAVRICK_RECORD(UniqueID, DefaultValue, BonusPrefix, NoIcon)
    };

    /// Every balance write asks the save service to save.
    bool AutoSaveOnChangeBalance = true;
    std::vector<CurrencyConfig> CurrencyTypes;

    TAVRICK_ASSET_RECORD(ServiceConfig, AutoSaveOnChangeBalance, CurrencyTypes)
};

}  // namespace Tavrick::Currency
