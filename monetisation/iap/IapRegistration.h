#pragma once

namespace Tavrick::IAP {

/// The purchases service in the loader (chunk 2, after the wallet and the items service, whose
/// records a delivered purchase changes) and the purchase popups' templates.
void RegisterIap();

}  // namespace Tavrick::IAP
