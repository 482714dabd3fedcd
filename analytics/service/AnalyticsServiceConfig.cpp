/*
 * Instantiates the JSON record support for AnalyticsServiceConfig in one source file.
 */
#include "analytics/service/AnalyticsServiceConfig.h"

#include "engine/core/Json.h"

namespace Tavrick::Analytics::Internal {

TAVRICK_ASSET_RECORD_JSON(AnalyticsServiceConfig)

}  // namespace Tavrick::Analytics::Internal
