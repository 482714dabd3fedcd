#pragma once

namespace Tavrick::Economy {

/// Registers the meta-room catalogue as a start-up service.
void RegisterMetaRoom();

}  // namespace Tavrick::Economy
