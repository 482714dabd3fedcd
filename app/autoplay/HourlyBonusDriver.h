#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// Takes the hourly bonus on the main screen: when its button shows COLLECT it taps it once,
/// waits until the wallet's counter has counted the bonus in, and reports what it brought
/// ("hourly bonus: +100 Coins"), read from the change of the counter ("Wallet<currency>") on
/// screen.
std::unique_ptr<Driver> MakeHourlyBonusDriver();

}  // namespace Tavrick::Autoplay
