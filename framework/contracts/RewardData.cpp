/*
 * Converts a reward's currency text to its enumeration value on demand, converting again once the
 * text differs from the cached one.
 */
#include "framework/contracts/RewardData.h"

#include "framework/config/ConstantsConvert.h"

namespace Tavrick::Currency {

std::optional<CURRENCY> CurrencyReward::CurrencyType() const {
    if (_currencyType && _convertedId == currencyId) return _currencyType;
    _currencyType = ConstantsConvert::StringToCurrency(currencyId);
    _convertedId = currencyId;
    return _currencyType;
}

}  // namespace Tavrick::Currency
