#pragma once

#include <optional>
#include <string>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Bonus {

/// The configuration of `VipManager`.
class VipManagerConfig : public ServiceConfig {
public:
    /// The promotion `Promote` opens.
    std::string VipPromoID = "vip";

    TAVRICK_ASSET_RECORD(ServiceConfig, VipPromoID)
};

/// The configuration of `VipHourlyBonus`.
class VipHourlyBonusConfig : public ServiceConfig {
public:
    /// The save member of the bonus record.
    std::string UniqueSaveID = "vip_hourly_1";
    int BonusEveryHours = 6;
    /// The currency granted; none (the default) grants nothing.
    std::optional<CURRENCY> CurrencyBonus;
    int CurrencyBonusValue = 0;

    TAVRICK_ASSET_RECORD(ServiceConfig, UniqueSaveID, BonusEveryHours, CurrencyBonus, CurrencyBonusValue)
};

/// The VIP bonus record: when it was last granted (or first seen), as local date-time text.
struct VipHourlySaveVO {
    std::string LastGetDate;

    TAVRICK_RECORD(LastGetDate)
};

}  // namespace Tavrick::Bonus
