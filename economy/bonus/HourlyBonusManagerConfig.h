#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Bonus {

/// One repeating bonus, known by its code.
struct HourlyBonus {
    std::string Code;
    /// Minutes to wait after a take.
    int BonusEveryMinutes = 0;
    /// The name of a `CURRENCY` member.
    std::string BonusCurrencyID;
    int BonusCurrencyValue = 0;

    TAVRICK_RECORD(Code, BonusEveryMinutes, BonusCurrencyID, BonusCurrencyValue)
};

/// The configuration of `HourlyBonusManager` ("ServiceConfigs/HourlyBonusManager").
class HourlyBonusManagerConfig : public ServiceConfig {
public:
    std::vector<HourlyBonus> configs;

    TAVRICK_ASSET_RECORD(ServiceConfig, configs)
};

/// The save member "HourlyBonus" + code: when the bonus was last taken, as local date-time text.
struct HourlyBonusSaveVO {
    std::string LastTakeBonusTime;

    TAVRICK_RECORD(LastTakeBonusTime)
};

}  // namespace Tavrick::Bonus
