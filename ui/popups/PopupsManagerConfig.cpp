/*
 * Supplies the JSON part of the `PopupsManagerConfig` record through a macro.
 */
#include "ui/popups/PopupsManagerConfig.h"

#include "engine/core/Json.h"

namespace Tavrick::UI {

TAVRICK_ASSET_RECORD_JSON(PopupsManagerConfig)

}  // namespace Tavrick::UI
