#include "economy/EconomyRegistration.h"

namespace Tavrick::Economy {

void RegisterEconomy() {
    // Each concern of the economy adds its registration here as it lands.
}

}  // namespace Tavrick::Economy
