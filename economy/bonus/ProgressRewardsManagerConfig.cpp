/*
 * Applies the engine's JSON record macro to the reward ladder's configuration class.
 */
#include "economy/bonus/ProgressRewardsManagerConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Bonus::ProgressRewardsManagerConfig)
