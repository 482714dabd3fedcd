/*
 * Expands the JSON macro for HyperWindowConfig once, outside its header.
 */
#include "game/levels/windows/HyperWindowConfig.h"

#include "engine/core/Json.h"

namespace Tavrick {

TAVRICK_ASSET_RECORD_JSON(HyperWindowConfig)

}  // namespace Tavrick
