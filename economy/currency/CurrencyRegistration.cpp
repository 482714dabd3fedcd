#include "economy/currency/CurrencyRegistration.h"

namespace Tavrick::Economy {

void RegisterCurrency() {}

}  // namespace Tavrick::Economy
