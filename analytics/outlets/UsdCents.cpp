/*
 * Converts a price text to whole cents for USD and gives 0 for the rest.
 */
#include "analytics/outlets/UsdCents.h"

#include <stdexcept>

#include "analytics/service/InvariantNumbers.h"

namespace Tavrick::Analytics {

int UsdCents(const std::string& currency, const std::string& price) {
    // Tested first, so an unreadable price in another currency gives 0 and does not throw.
    if (currency != "USD") return 0;
    const auto cents = InvariantNumbers::HundredthsRoundedUp(price);
    if (!cents) throw std::runtime_error("the price is not a decimal number");
    return *cents;
}

}  // namespace Tavrick::Analytics
