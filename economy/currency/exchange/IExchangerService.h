#pragma once

#include <optional>
#include <string>

#include "framework/config/Constants.h"

namespace Tavrick::Services {

class ExchangeData;

/// Trades one currency for another through the wallet, by configured offer.
class IExchangerService {
public:
    virtual ~IExchangerService() = default;
    /// The first enabled offer with that id, or null.
    virtual const ExchangeData* GetExchangeData(const std::string& id) = 0;
    /// Whether the offer (also handed out in `data`, null when there is none) can be paid now.
    virtual bool CanExchange(const std::string& id, const ExchangeData*& data) = 0;
    /// Spends the offer's total price and credits `creditValue` (or the offer's count) of the
    /// product; false and no change when the offer is missing, unsound or not affordable.
    virtual bool Exchange(const std::string& id, PLACE debitPlace, PLACE creditPlace, REASON reason,
                          std::optional<int> creditValue = std::nullopt) = 0;
};

}  // namespace Tavrick::Services
