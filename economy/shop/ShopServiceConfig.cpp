/*
 * Supplies the JSON support of the shop configuration through a macro.
 */
#include "economy/shop/ShopServiceConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Shop::ShopServiceConfig)
