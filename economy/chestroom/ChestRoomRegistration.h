#pragma once

namespace Tavrick::Economy {

/// Registers the chest-room service with its settings and its draw as a start-up service.
void RegisterChestRoom();

}  // namespace Tavrick::Economy
