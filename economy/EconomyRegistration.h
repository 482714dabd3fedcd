#pragma once

namespace Tavrick::Economy {

/// Registers the economy's templates and assets and puts its start-up services into the loader.
void RegisterEconomy();

}  // namespace Tavrick::Economy
