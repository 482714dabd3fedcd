#pragma once

namespace Tavrick::Economy {

/// Registers the wallet, its counters and icons, the reward fly and the exchange: templates, assets and start-up services.
void RegisterCurrency();

}  // namespace Tavrick::Economy
