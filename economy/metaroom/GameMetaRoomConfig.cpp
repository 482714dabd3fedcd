/*
 * Applies the JSON record macro to the room configuration, outside its header.
 */
#include "economy/metaroom/GameMetaRoomConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Services::GameMetaRoomConfig)
