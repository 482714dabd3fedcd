/*
 * Turns a configured offer into a wallet debit followed by a credit. Load and ParseServiceConfig
 * both derive the offers' currencies from their texts, because the wallet calls work with the
 * derived values. Exchange then finds the offer, checks that it is sound and affordable, and
 * changes the wallet only when every check has passed.
 */
#include "economy/currency/exchange/ExchangeService.h"

#include "engine/core/Debug.h"

namespace Tavrick::Services {

void ExchangeService::Load() {
    ServiceWithConfig::Load();
    // GetExchangeData searches through this pointer, so no offer is found before Load gets here.
    _config = Config();
    // The asset as read, when no overlay came: its currencies follow its texts too.
    if (_config) _config->OnAfterDeserialize();
}

bool ExchangeService::ParseServiceConfig(const std::string& json) {
    bool parsed = ServiceWithConfig::ParseServiceConfig(json);
    // Runs whether or not parsing succeeded, and asks Config() because _config is set only at the
    // end of Load.
    if (auto* config = Config()) config->OnAfterDeserialize();
    return parsed;
}

const ExchangeData* ExchangeService::GetExchangeData(const std::string& id) {
    if (!_config) return nullptr;
    for (const ExchangeData& offer : _config->ExchangeProvider())
        if (offer.Enabled() && offer.Id() == id) return &offer;
    return nullptr;
}

bool ExchangeService::IsSoundOffer(const ExchangeData& data) const {
    if (data.Price() <= 0 || data.ProductCount() <= 0) {
        Engine::Debug::LogError("ExchangerService: exchange refused, price " + std::to_string(data.Price()) +
                                    " and product count " + std::to_string(data.ProductCount()) +
                                    " must be above 0: " + data.Id(),
                                this);
        return false;
    }
    if (!data.ProductCurrency()) {
        Engine::Debug::LogError("ExchangerService: exchange refused, the product names no currency: " + data.Id(), this);
        return false;
    }
    return true;
}

bool ExchangeService::CanExchange(const std::string& id, const ExchangeData*& data) {
    data = GetExchangeData(id);
    if (!data) {
        Engine::Debug::LogError("ExchangerService: exchange data not exist or Disabled: " + id, this);
        return false;
    }
    if (!IsSoundOffer(*data)) return false;
    Currency::ICurrencyManager* wallet = _currencyManager.Get();
    // Both factors are above 0 here, so the total is at least 1 and a negative balance never
    // passes. At price 20 and count 3 the total is 60: a balance of 60 is enough, 59 is not.
    return wallet && wallet->GetCurrency(data->PriceCurrency()) >= data->GetTotalPrice();
}

bool ExchangeService::Exchange(const std::string& id, PLACE debitPlace, PLACE creditPlace, REASON reason,
                               std::optional<int> creditValue) {
    const ExchangeData* data = GetExchangeData(id);
    if (!data) return CanExchange(id, data);  // logs that there is none, answers false
    if (!IsSoundOffer(*data)) return false;
    // A missing or unsound offer is ruled out above, so a refusal here means too low a balance or
    // no wallet.
    if (!CanExchange(id, data)) {
        Engine::Debug::Log("ExchangerService: not enough balance to exchange - " + data->PriceTypeId() + " to " +
                               data->ProductTypeId(),
                           this);
        return false;
    }
    // Only the credit is overridden: with price 20, count 3 and a credit value of 6, the wallet
    // still pays 60.
    int value = creditValue.value_or(data->ProductCount());
    if (value <= 0) {
        Engine::Debug::LogError("ExchangerService: exchange refused, credit value " + std::to_string(value) +
                                    " is not above 0: " + id,
                                this);
        return false;
    }
    // Not null, since CanExchange answers true only with a wallet.
    Currency::ICurrencyManager* wallet = _currencyManager.Get();
    // The price is taken only when the product can be given.
    if (wallet->GetCurrency(data->ProductCurrency()) < 0) {
        Engine::Debug::LogError("ExchangerService: exchange refused, the wallet has no " + data->ProductTypeId(), this);
        return false;
    }
    // Affordable, so the total lies within the balance and fits 32 bits.
    if (!wallet->RemoveCurrency(data->PriceCurrency(), static_cast<int>(data->GetTotalPrice()), reason,
                                data->PriceTypeId(), debitPlace))
        return false;
    wallet->AddCurrency(data->ProductCurrency(), value, reason, data->ProductTypeId(), creditPlace);
    return true;
}

}  // namespace Tavrick::Services
