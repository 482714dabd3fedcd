#pragma once

#include <string>

namespace Tavrick::Analytics {

/// A price in whole USD cents, rounded up, computed from its decimal text exactly ("1.99" gives
/// 199); 0 for any other currency. Throws std::runtime_error when a USD price is not a decimal.
int UsdCents(const std::string& currency, const std::string& price);

}  // namespace Tavrick::Analytics
