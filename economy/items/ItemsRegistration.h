#pragma once

namespace Tavrick::Economy {

/// Registers the items inventory, the loot tables and the drop tables: templates, assets and start-up services.
void RegisterItems();

}  // namespace Tavrick::Economy
