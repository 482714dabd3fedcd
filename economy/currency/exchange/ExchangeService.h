#pragma once

#include <optional>
#include <string>

#include "economy/currency/exchange/ExchangerConfig.h"
#include "economy/currency/exchange/IExchangerService.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Services {

/// Performs exchanges: spends an offer's price through the wallet, then credits its product.
class ExchangeService : public ServiceWithConfigOf<ExchangerConfig>, public IExchangerService {
    TAVRICK_SERVICE_BIND(IExchangerService)

public:
    void Load() override;

    const ExchangeData* GetExchangeData(const std::string& id) override;
    bool CanExchange(const std::string& id, const ExchangeData*& data) override;
    bool Exchange(const std::string& id, PLACE debitPlace, PLACE creditPlace, REASON reason,
                  std::optional<int> creditValue = std::nullopt) override;

protected:
    bool ParseServiceConfig(const std::string& json) override;

private:
    /// An offer that can never be exchanged soundly (nothing to pay or nothing to get) is
    /// refused with an error.
    bool IsSoundOffer(const ExchangeData& data) const;

    ExchangerConfig* _config = nullptr;
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
};

}  // namespace Tavrick::Services
