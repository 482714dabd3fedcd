/*
 * Provides the JSON support for the record that `SkinsManagerConfig` declares.
 */
#include "economy/skins/SkinsManagerConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Skins::Config::SkinsManagerConfig)
