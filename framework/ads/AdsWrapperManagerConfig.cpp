/*
 * Instantiates the JSON code of the `AdsWrapperManagerConfig` record in one place.
 */
#include "framework/ads/AdsWrapperManagerConfig.h"

#include "engine/core/Json.h"

namespace Tavrick::Wrappers {

TAVRICK_ASSET_RECORD_JSON(AdsWrapperManagerConfig)

}  // namespace Tavrick::Wrappers
