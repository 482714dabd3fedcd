#pragma once

namespace Tavrick::Economy {

/// Registers the skins manager, the skins shop's entries and the progress unlocker as start-up
/// services, and the assets the shipped themes name.
void RegisterSkins();

}  // namespace Tavrick::Economy
