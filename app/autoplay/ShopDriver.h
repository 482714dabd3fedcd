#pragma once

#include <memory>

#include "app/autoplay/ScriptedPlayer.h"

namespace Tavrick::Autoplay {

/// Visits the shop from the main screen: once a session to look at the prices (and take the
/// rewarded coins when their button shows), and whenever the coins shown reach the price of a
/// theme not owned yet, to buy the cheapest such theme through its want-buy window. Reports
/// "shop: bought skin <id> for <price> coins" and "shop: free coins +<n> Coins"; leaves through
/// the back button.
std::unique_ptr<Driver> MakeShopDriver();

}  // namespace Tavrick::Autoplay
