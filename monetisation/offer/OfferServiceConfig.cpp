/*
 * Supplies the JSON support for the offer service's configuration record.
 */
#include "monetisation/offer/OfferServiceConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Offer::OfferServiceConfig)
