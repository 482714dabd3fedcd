/*
 * Supplies the JSON support for the fields PromoManagerLocalConfig records.
 */
#include "monetisation/promo/PromoManagerLocalConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Promo::PromoManagerLocalConfig)
