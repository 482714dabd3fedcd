/*
 * Applies the JSON record macro to both VIP configuration classes.
 */
#include "economy/bonus/VipManagerConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Bonus::VipManagerConfig)
TAVRICK_ASSET_RECORD_JSON(Tavrick::Bonus::VipHourlyBonusConfig)
