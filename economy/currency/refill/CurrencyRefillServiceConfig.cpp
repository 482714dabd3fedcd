/*
 * Finds refill rules by currency and keeps the time of each currency's last refill. The lookup
 * walks the configured rows, while the save object updates, checks and parses its own entries.
 * Both sides take an optional currency, and an empty one finds nothing and changes nothing.
 */
#include "economy/currency/refill/CurrencyRefillServiceConfig.h"

#include "economy/timing/LocalDates.h"
#include "engine/core/Json.h"
#include "framework/config/ConstantsConvert.h"

TAVRICK_ASSET_RECORD_JSON(Tavrick::Currency::CurrencyRefillServiceConfig)

namespace Tavrick::Currency {

using Economy::LocalDates;

std::optional<CURRENCY> CurrencyRefillServiceConfig::CurrencyRefillConfig::Currency() const {
    return ConstantsConvert::StringToCurrency(_currency);
}

const CurrencyRefillServiceConfig::CurrencyRefillConfig* CurrencyRefillServiceConfig::GetRefillConfigOfCurrency(
    std::optional<CURRENCY> currency) const {
    // Without this guard an empty argument would equal the empty result of a row whose name
    // converts to no currency, and that row would be returned.
    if (!currency) return nullptr;
    for (const CurrencyRefillConfig& row : ReffiledCurrencies)
        if (row.Currency() == currency) return &row;
    return nullptr;
}

void CurrencyRefillServiceSaveVO::SetRefillTimeToNow(std::optional<CURRENCY> currency) {
    if (!currency) return;
    const std::string now = LocalDates::ToText(LocalDates::Now());
    for (CurrencyRefilledTime& entry : LastReffiledTimes)
        if (entry.Currency == *currency) {
            entry.LastReffiledTime = now;
            return;
        }
    // Reached only when the loop found no entry, which keeps the list at one entry per currency.
    LastReffiledTimes.push_back({*currency, now});
}

bool CurrencyRefillServiceSaveVO::HasEntry(std::optional<CURRENCY> currency) const {
    if (!currency) return false;
    for (const CurrencyRefilledTime& entry : LastReffiledTimes)
        if (entry.Currency == *currency) return true;
    return false;
}

std::optional<Engine::DateTime> CurrencyRefillServiceSaveVO::StoredRefillDate(
    std::optional<CURRENCY> currency, bool* rewritten) {
    if (rewritten) *rewritten = false;
    if (!currency) return std::nullopt;
    for (CurrencyRefilledTime& entry : LastReffiledTimes)
        if (entry.Currency == *currency) return LocalDates::ReadStored(entry.LastReffiledTime, rewritten);
    return std::nullopt;
}

Engine::DateTime CurrencyRefillServiceSaveVO::GetLastRefillDate(std::optional<CURRENCY> currency) {
    // Reading can change the entry, because StoredRefillDate hands the stored text to ReadStored
    // for correction; no flag is passed here, so the caller is not told.
    return StoredRefillDate(currency).value_or(LocalDates::Now());
}

}  // namespace Tavrick::Currency
