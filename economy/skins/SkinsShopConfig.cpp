/*
 * Provides the JSON support for both shop configuration records.
 */
#include "economy/skins/SkinsShopConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Skins::SkinsShopServiceConfig)
TAVRICK_ASSET_RECORD_JSON(Tavrick::Skins::SkinsProgressUnlockerConfig)
