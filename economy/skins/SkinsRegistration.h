#pragma once

namespace Tavrick::Economy {

/// Registers the skins manager as a start-up service and the assets its shipped themes name.
void RegisterSkins();

}  // namespace Tavrick::Economy
