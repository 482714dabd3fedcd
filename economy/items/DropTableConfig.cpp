/*
 * Instantiates the JSON support of the drop table configuration record.
 */
#include "economy/items/DropTableConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Items::DropTableConfig)
