/*
 * Supplies the JSON support for the catalogue record declared in the header.
 */
#include "monetisation/iap/IapManagerOfflineConfig.h"

#include "engine/core/Json.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::IAP::IapManagerOfflineConfig)
