#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Services {

/// One exchange offer: `_productCount` units of the product currency for `_price` each of the
/// price currency. The two currencies are derived from their texts after every fill from data.
class ExchangeData {
public:
    const std::string& Id() const { return _id; }
    bool Enabled() const { return _enabled; }
    int Price() const { return _price; }
    const std::string& PriceTypeId() const { return _priceTypeId; }
    int ProductCount() const { return _productCount; }
    const std::string& ProductTypeId() const { return _productTypeId; }
    std::optional<CURRENCY> PriceCurrency() const { return _priceCurrency; }
    std::optional<CURRENCY> ProductCurrency() const { return _productCurrency; }
    /// `_productCount` × `_price`, in 64 bits so no product overflows.
    int64_t GetTotalPrice() const { return int64_t{_productCount} * _price; }

    /// Converts the currency texts again (case ignored; none for a text that names no member).
    void OnAfterDeserialize();

    std::string _id;
    bool _enabled = true;
    int _price = 0;
    std::string _priceTypeId;
    int _productCount = 0;
    std::string _productTypeId;
    std::optional<CURRENCY> _priceCurrency;
    std::optional<CURRENCY> _productCurrency;

    TAVRICK_RECORD(_id, _enabled, _price, _priceTypeId, _productCount, _productTypeId)
};

/// The configuration of `ExchangeService` ("ServiceConfigs/ExchangeService").
class ExchangerConfig : public ServiceConfig {
public:
    const std::vector<ExchangeData>& ExchangeProvider() const { return _exchangeProvider; }
    /// Derives every offer's currencies from its texts.
    void OnAfterDeserialize();

    std::vector<ExchangeData> _exchangeProvider;

    TAVRICK_ASSET_RECORD(ServiceConfig, _exchangeProvider)
};

}  // namespace Tavrick::Services
