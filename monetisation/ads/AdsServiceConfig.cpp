/*
 * Ties `AdsServiceConfig` to the JSON asset support through one macro.
 */
#include "monetisation/ads/AdsServiceConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Ads::AdsServiceConfig)
