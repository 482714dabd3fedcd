#pragma once

namespace Tavrick::Economy {

/// The shop service in the loader's chunk 2, and the shop screen's templates.
void RegisterShop();

}  // namespace Tavrick::Economy
