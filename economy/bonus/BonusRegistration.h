#pragma once

namespace Tavrick::Economy {

/// Registers the timed and progress rewards as start-up services: the currency refill, the
/// hourly bonus, progress rewards, VIP status and its bonus, and the trophy road.
void RegisterBonus();

}  // namespace Tavrick::Economy
