/*
 * Instantiates the JSON support of the currency configuration record declared in the header.
 */
#include "economy/currency/wallet/CurrencyServiceConfig.h"

#include "engine/core/Json.h"

namespace Tavrick::Currency {

TAVRICK_ASSET_RECORD_JSON(CurrencyServiceConfig)

}  // namespace Tavrick::Currency
