/*
 * Looks up a named display rate by scanning the configured list in order, so of two rates with the
 * same name the first is returned. The pointer leads into the configuration and is not owned by
 * the caller.
 */
#include "economy/currency/exchange/CurrencyExchangerService.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Currency {

TAVRICK_ASSET_RECORD_JSON(CurrencyExchangerServiceConfig)

const CurrencyExchangerServiceConfig::CurrencyExchangeRate* CurrencyExchangerService::GetExchangeRate(
    const std::string& name) const {
    const CurrencyExchangerServiceConfig* config = Config();
    if (!config) {
        Engine::Debug::LogError("CurrencyExchangerServiceConfig is null", this);
        return nullptr;
    }
    for (const auto& rate : config->Currency)
        if (rate.Name == name) return &rate;
    Engine::Debug::LogError("CurrencyExchangerServiceConfig not find currency '" + name + "'", this);
    return nullptr;
}

}  // namespace Tavrick::Currency
