/*
 * Applies the JSON record macro to the hourly bonus configuration.
 */
#include "economy/bonus/HourlyBonusManagerConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Bonus::HourlyBonusManagerConfig)
