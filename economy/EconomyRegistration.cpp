#include "economy/EconomyRegistration.h"

#include "economy/currency/CurrencyRegistration.h"
#include "economy/items/ItemsRegistration.h"

namespace Tavrick::Economy {

void RegisterEconomy() {
    // The wallet first: the services after it observe balances while they load.
    RegisterCurrency();
    RegisterItems();
}

}  // namespace Tavrick::Economy
