#include "analytics/OutletTemplates.h"

#include "engine/core/Json.h"

namespace Tavrick::Analytics {

TAVRICK_ASSET_RECORD_JSON(OutletTemplates)

}  // namespace Tavrick::Analytics
