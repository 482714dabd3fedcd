/*
 * Derives each offer's two currencies from its texts; they are not part of the record, so without
 * this pass after a fill they would stay empty or keep earlier values.
 */
#include "economy/currency/exchange/ExchangerConfig.h"

#include "engine/core/Json.h"
#include "framework/config/ConstantsConvert.h"

namespace Tavrick::Services {

TAVRICK_ASSET_RECORD_JSON(ExchangerConfig)

void ExchangeData::OnAfterDeserialize() {
    _priceCurrency = ConstantsConvert::StringToCurrency(_priceTypeId);
    _productCurrency = ConstantsConvert::StringToCurrency(_productTypeId);
}

void ExchangerConfig::OnAfterDeserialize() {
    for (ExchangeData& offer : _exchangeProvider) offer.OnAfterDeserialize();
}

}  // namespace Tavrick::Services
